#pragma once

#include <string>
#include <string_view>

namespace kestoria {

// Names made from game codes: a prefix and the code with its first comma replaced by an
// underscore. Asset classes are named so ("tech_" and "3001,0002" give "tech_3001_0002"), and so
// are the row constants of the lookup tables ("TYPE_" and "9003,0001" give "TYPE_9003_0001").
class CodeName {
public:
    [[nodiscard]] static std::string of(std::string_view prefix, std::string_view code);
};

}  // namespace kestoria
