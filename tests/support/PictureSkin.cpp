/*
 * Writes a half-filled SVG into a temporary folder and loads a skin that refers to it by a path
 * relative to that folder.
 */
#include "support/PictureSkin.h"

#include "platform/assets/AssetLibrary.h"

#include <stdexcept>

namespace testsupport {

PictureSkin::PictureSkin() {
    // The path fills 256 of 512 units, so at width 40 it covers x 100 to 120.
    assets_.write("icons/half.svg",
                  R"(<svg xmlns="http://www.w3.org/2000/svg" width="512" height="512" viewBox="0 0 512 512">)"
                  R"(<path fill="#ffffff" d="M0 0h256v512H0z"/></svg>)");
    const std::string skin = R"(<skins><class name="pic.Half" kind="sprite">)"
                             R"(<image name="icon" x="100" y="100" width="40" height="40" src="icons/half.svg" tint="#FF0000"/>)"
                             R"(</class></skins>)";
    if (!platform::AssetLibrary::instance().loadText(skin, "pic.xml", assets_.path()).empty()) {
        throw std::runtime_error("the picture skin does not load");
    }
}

}  // namespace testsupport
