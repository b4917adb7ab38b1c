/*
 * Reads and replaces whole files through POSIX descriptors. Reading reports failure as an empty
 * optional, while replace() writes the reason to the trace and returns false.
 */
#include "platform/io/FileText.h"

#include "platform/core/Trace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform {

namespace {

bool writeAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t n = ::write(fd, text.data(), text.size());
        // A signal arrived before anything was written, so the same bytes are tried again. A short
        // write instead drops what was sent and loops for the rest.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        text.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

void syncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Failure is not reported: the rename has already put the new file in place.
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

std::optional<std::string> FileText::read(const std::filesystem::path& file, std::size_t maxBytes) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    auto text = readOpen(fd, maxBytes);
    ::close(fd);
    return text;
}

std::optional<std::string> FileText::readOpen(int fd, std::size_t maxBytes) {
    std::string text;
    char buffer[64 * 1024];
    for (;;) {
        // With maxBytes 10, a 10-byte file passes and an 11-byte one is refused on the next pass.
        if (text.size() > maxBytes) return std::nullopt;
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return std::nullopt;
        if (n == 0) break;
        text.append(buffer, static_cast<std::size_t>(n));
    }
    return text;
}

bool FileText::replace(const std::filesystem::path& file, std::string_view text, mode_t mode) {
    std::string temporary = file.string() + ".tmp-XXXXXX";
    // Fills in the X characters in place, so `temporary` then holds the real name for the rename
    // or the unlink.
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        Trace::write("cannot write " + file.string() + ": " + std::strerror(errno));
        return false;
    }
    const auto fail = [&](int error) {
        Trace::write("cannot write " + file.string() + ": " + std::strerror(error));
        ::unlink(temporary.c_str());
        return false;
    };
    // The mode is set before the sync so that it is covered too, and the sync comes before the
    // rename so that the final name does not point at unsynced data after a crash.
    if (!writeAll(fd, text) || ::fchmod(fd, mode) != 0 || ::fsync(fd) != 0) {
        // Saved first, because close() may overwrite errno.
        const int error = errno;
        ::close(fd);
        return fail(error);
    }
    if (::close(fd) != 0) return fail(errno);
    if (::rename(temporary.c_str(), file.c_str()) != 0) return fail(errno);
    syncFolder(file.parent_path());
    return true;
}

}  // namespace platform
