#pragma once

#include <string>
#include <string_view>

namespace kestoria {

// Makes a text that a player typed (a chat line on a player channel, a name, player mail, a
// city or guild message) safe to compose into text-field markup: it then shows as typed and can
// open no tag or link. Texts that are markup by design (the server's failure texts, system lines
// and system mail) are composed as they are and never pass through here.
class MarkupText {
public:
    // "&", "<", ">", '"' and "'" become their character references, so the text stands as text
    // or inside an attribute value quoted either way (a chat name link's href).
    [[nodiscard]] static std::string escape(std::string_view typed);
};

}  // namespace kestoria
