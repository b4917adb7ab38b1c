#pragma once

#include "platform/core/Value.h"

#include <sys/types.h>

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// A record of typed values kept in a file as one JSON object. Each Value keeps its kind across a
// save and a load: an int is a JSON integer and a double is always written with a fraction or an
// exponent (5.0, not 5), so each reads back as what it was; a uint that fits an int comes back as
// that int. Texts, Booleans, null, arrays and records take their JSON forms; bytes become an
// array of numbers, and a NaN or an infinity null. A missing file loads as an empty record, and
// so does a corrupt or unreadable one, after it is moved aside to "<file>.corrupt" so that no
// later save overwrites it; a file of more than MAX_BYTES or with values nested deeper than
// MAX_DEPTH counts as unreadable, so that no file can make the reading take the memory or the
// stack. Only a regular file is read, opened without following a link: a link in its place is
// unreadable (moved aside, the link itself), a FIFO, device or folder is refused (left where it
// is), and neither is read or re-moded. Saves replace the file atomically (FileText::replace),
// never writing through a link. A save cut short (the process killed) can leave its temporary
// "<file>.tmp-XXXXXX" behind, holding what was being written: load() removes those first.
class StoreFile {
public:
    static constexpr std::size_t MAX_BYTES = std::size_t{4} << 20;
    static constexpr int MAX_DEPTH = 64;  // arrays and objects within the top object

    StoreFile(std::filesystem::path file, mode_t mode) : file_(std::move(file)), mode_(mode) {}

    // The record a file's text holds: nothing when it is not a JSON object within the bounds.
    [[nodiscard]] static std::optional<Value> parse(std::string_view text);
    // The text a file of `record` holds.
    [[nodiscard]] static std::string format(const Value& record);

    // Removes the temporary files that saves of this file left behind (their names only: the
    // file's name, ".tmp-" and six letters or digits); links among them are removed, not followed.
    void removeTemporaries() const;

    // `narrow`: a mode looser than the file's own is narrowed to it, on the opened file.
    [[nodiscard]] Value load(bool narrow = false) const;
    // Writes `record` (an object); false when the file could not be replaced.
    bool save(const Value& record) const;
    [[nodiscard]] const std::filesystem::path& file() const { return file_; }

private:
    // The bytes of the regular file, opened without following a link; nothing when it is not one,
    // cannot be read or is too large.
    [[nodiscard]] std::optional<std::string> readRegular(bool narrow) const;

    std::filesystem::path file_;
    mode_t mode_;
};

}  // namespace platform
