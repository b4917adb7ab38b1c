/*
 * Flattens an element's children into one string in document order. Text is trimmed only at the
 * element's outer ends, so the spaces around an inner tag survive: an indented "Buy <b>now</b>"
 * keeps the space after "Buy".
 */
#include "utils/XmlText.h"

#include <sstream>
#include <string_view>

namespace kestoria {

namespace {

constexpr std::string_view space = " \t\r\n";

std::string_view trimmedFront(std::string_view s) {
    const auto b = s.find_first_not_of(space);
    return b == std::string_view::npos ? std::string_view() : s.substr(b);
}

std::string_view trimmedBack(std::string_view s) {
    const auto e = s.find_last_not_of(space);
    // `e` is the index of the last character kept, hence the length e + 1.
    return e == std::string_view::npos ? std::string_view() : s.substr(0, e + 1);
}

}  // namespace

std::string XmlText::of(const pugi::xml_node& element) {
    std::string out;
    for (const pugi::xml_node& child : element.children()) {
        switch (child.type()) {
            case pugi::node_pcdata: {
                std::string_view text = child.value();
                if (child == element.first_child()) text = trimmedFront(text);
                if (child == element.last_child()) text = trimmedBack(text);
                out += text;
                break;
            }
            case pugi::node_cdata: out += child.value(); break;
            case pugi::node_element: {
                std::ostringstream markup;
                // Raw format adds no indentation or line breaks, which would otherwise show up in
                // the text.
                child.print(markup, "", pugi::format_raw);
                out += markup.str();
                break;
            }
            // Other nodes, such as comments, add nothing.
            default: break;
        }
    }
    return out;
}

}  // namespace kestoria
