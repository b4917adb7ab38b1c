/*
 * Joins both parts first, then searches from the end of the prefix, so a comma inside the prefix
 * stays.
 */
#include "utils/CodeName.h"

namespace kestoria {

std::string CodeName::of(std::string_view prefix, std::string_view code) {
    std::string name(prefix);
    name += code;
    const std::size_t comma = name.find(',', prefix.size());
    if (comma != std::string::npos) name[comma] = '_';
    return name;
}

}  // namespace kestoria
