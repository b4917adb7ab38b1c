#pragma once

#include <string>
#include <string_view>

namespace kestoria {

// A caption of a constant table row: the text of a language id, read from the language table on
// first use and kept once found. An id that the table lacks (or an empty id) reads as the empty
// text and is asked again next time, so a table loaded after the first read still shows.
class KeptLanguageText {
public:
    explicit KeptLanguageText(std::string_view id) : id_(id) {}

    [[nodiscard]] std::string_view id() const { return id_; }
    [[nodiscard]] const std::string& text() const;
    // Drops the kept text; for the test reset, since each test may load another table.
    void forget() const { text_.clear(); }

private:
    std::string_view id_;
    mutable std::string text_;
};

}  // namespace kestoria
