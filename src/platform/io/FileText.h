#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Whole-file reads, and replacement of a file that never leaves a part of it behind.
class FileText {
public:
    // The file's bytes, or nothing when it is missing, cannot be read or holds more than
    // `maxBytes` (of which no more than that are read).
    [[nodiscard]] static std::optional<std::string> read(const std::filesystem::path& file,
                                                         std::size_t maxBytes = SIZE_MAX);
    // Replaces `file` with `text`: a temporary file in the same folder is written, flushed and
    // synced, given `mode` and renamed over it, then the folder is synced. Readers see the old
    // or the new content, never a mix; a failure leaves the old file and returns false.
    // What is left to read of an open file, or nothing when reading fails or there are more than
    // `maxBytes`; the descriptor stays open.
    [[nodiscard]] static std::optional<std::string> readOpen(int fd, std::size_t maxBytes = SIZE_MAX);
    static bool replace(const std::filesystem::path& file, std::string_view text, mode_t mode);
};

}  // namespace platform
