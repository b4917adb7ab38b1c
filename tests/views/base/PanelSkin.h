#pragma once

namespace testsupport {

// The skin class "test.Panel": a 300 x 200 sprite with a text "info_txt" and a button "okBtn".
inline constexpr const char* PANEL_SKIN = R"(<skins>
  <class name="test.Panel" kind="sprite" width="300" height="200" fill="#224466">
    <text name="info_txt" x="10" y="10" width="200" height="30"/>
    <button name="okBtn" x="20" y="120" width="100" height="40" fill="#446622"/>
  </class>
</skins>)";

}  // namespace testsupport
