#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// A family of class names made from ids: a literal start and end around one "*", which stands
// for one or more letters, digits and underscores ("hero_face_*" takes "hero_face_4010_0002").
class ClassNamePattern {
public:
    // Nothing unless the text holds exactly one "*" and some literal part.
    [[nodiscard]] static std::optional<ClassNamePattern> parse(std::string_view text);

    [[nodiscard]] bool matches(std::string_view name) const;
    // How much of a name the pattern fixes; the most specific family wins.
    [[nodiscard]] std::size_t specificity() const { return prefix_.size() + suffix_.size(); }
    [[nodiscard]] std::string text() const { return prefix_ + "*" + suffix_; }

private:
    ClassNamePattern(std::string prefix, std::string suffix) : prefix_(std::move(prefix)), suffix_(std::move(suffix)) {}

    std::string prefix_;
    std::string suffix_;
};

}  // namespace platform
