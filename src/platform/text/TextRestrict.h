#pragma once

#include <string_view>
#include <vector>

namespace platform {

// The characters an input field accepts, written as the original runtime's `restrict`: single
// characters and ranges ("a-z"), "^" switching between accepted and refused for what follows,
// "\\" taking the next character literally. Later entries win; a pattern that starts with "^"
// accepts everything it does not refuse, any other accepts only what it lists ("" accepts nothing).
class TextRestrict {
public:
    explicit TextRestrict(std::string_view pattern);

    [[nodiscard]] bool accepts(char32_t c) const;

private:
    struct Range {
        char32_t first;
        char32_t last;
        bool accept;
    };

    std::vector<Range> ranges_;
    bool acceptsOthers_ = false;
};

}  // namespace platform
