#pragma once

#include <pugixml.hpp>

#include <string>

namespace kestoria {

// The text of an element of the packaged XML files: its text and CDATA children in order, with
// the white space that indents the text dropped at both ends (CDATA is taken verbatim). Child
// elements are written back as markup, so an item may also carry text-field markup unescaped.
class XmlText {
public:
    [[nodiscard]] static std::string of(const pugi::xml_node& element);
};

}  // namespace kestoria
