#pragma once

#include <pugixml.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace kestoria {

// The configuration file: a `config` element of `item` elements keyed by `id`, each holding a
// text value or one `ios` and one `android` child. This build takes the `android` values.
// Returned elements belong to the loaded file and are valid until the next setXML().
class ConfigUtils {
public:
    // Parses the configuration file and keeps it. A file that does not parse leaves no items
    // and gives false.
    static bool setXML(std::string_view text);

    // The items whose id equals `id`, in file order; empty when there are none.
    [[nodiscard]] static std::vector<pugi::xml_node> getNodeById(std::string_view id);

    // An item read as text: the text of the first item of that id, "" when there is none.
    [[nodiscard]] static std::string getText(std::string_view id);
    // The platform value of an item: the text of its `android` child, "" when there is none.
    [[nodiscard]] static std::string getAndroidText(std::string_view id);
};

}  // namespace kestoria
