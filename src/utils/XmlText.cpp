#include "utils/XmlText.h"

#include <sstream>
#include <string_view>

namespace kestoria {

namespace {

std::string_view trimmed(std::string_view s) {
    constexpr std::string_view space = " \t\r\n";
    const auto b = s.find_first_not_of(space);
    if (b == std::string_view::npos) return {};
    const auto e = s.find_last_not_of(space);
    return s.substr(b, e - b + 1);
}

}  // namespace

std::string XmlText::of(const pugi::xml_node& element) {
    std::string out;
    for (const pugi::xml_node& child : element.children()) {
        switch (child.type()) {
            case pugi::node_pcdata: out += trimmed(child.value()); break;
            case pugi::node_cdata: out += child.value(); break;
            case pugi::node_element: {
                std::ostringstream markup;
                child.print(markup, "", pugi::format_raw);
                out += markup.str();
                break;
            }
            default: break;
        }
    }
    return out;
}

}  // namespace kestoria
