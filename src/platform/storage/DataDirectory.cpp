/*
 * Works out where the local stores live, makes that folder and names the files in it. path()
 * decides anew on each call from the chosen folder, the environment and the app's folder name, so
 * setPath() and setAppFolder() must run before the first store is opened.
 */
#include "platform/storage/DataDirectory.h"

#include "platform/core/SingletonReset.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>

namespace platform {

namespace {

// Empty until setPath() is called. The first use also registers a reset that empties it again.
std::optional<std::filesystem::path>& chosen() {
    static std::optional<std::filesystem::path> folder = [] {
        SingletonReset::add([] { chosen().reset(); });
        return std::optional<std::filesystem::path>{};
    }();
    return folder;
}

std::string& appFolder() {
    static std::string name = "app";
    return name;
}

std::filesystem::path home() {
    const char* fromEnvironment = std::getenv("HOME");
    // An empty HOME counts as unset; the password database is asked next, and the current
    // directory is the last resort.
    if (fromEnvironment && *fromEnvironment) return fromEnvironment;
    const passwd* user = ::getpwuid(::getuid());
    return user && user->pw_dir ? user->pw_dir : ".";
}

bool allowedInFileName(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
           c == '-';
}

// Takes the group's and the others' rights away from a folder, or with `exact` sets it to 0700,
// through the opened folder itself: a link in its place is not followed.
bool keepToOwner(const std::filesystem::path& folder, bool exact) {
    // Checking and changing go through one descriptor, so the folder cannot be swapped between
    // fstat and fchmod.
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    bool kept = ::fstat(fd, &st) == 0;
    // Without `exact` the owner's own bits stay as they are: 0755 becomes 0700, but 0500 stays
    // 0500.
    const mode_t wanted = exact ? 0700 : st.st_mode & 0700;
    if (kept && (st.st_mode & 07777) != wanted) kept = ::fchmod(fd, wanted) == 0;
    ::close(fd);
    return kept;
}

}  // namespace

std::filesystem::path DataDirectory::path() {
    if (chosen()) return *chosen();
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg && std::filesystem::path(xdg).is_absolute()) return std::filesystem::path(xdg) / appFolder();
    return home() / ".local" / "share" / appFolder();
}

void DataDirectory::setPath(std::filesystem::path folder) { chosen() = std::move(folder); }

void DataDirectory::setAppFolder(std::string name) { appFolder() = std::move(name); }

std::filesystem::path DataDirectory::fileFor(std::string_view storeName, std::string_view suffix) {
    std::string name(storeName);
    for (char& c : name) {
        // A store named "a/b" with the suffix ".json" gets the file "a_b.json".
        if (!allowedInFileName(c)) c = '_';
    }
    return path() / (name + std::string(suffix));
}

bool DataDirectory::create() {
    const auto folder = path();
    std::error_code ec;
    // is_directory follows links, so a link to a folder counts as existing, while keepToOwner()
    // leaves the mode of its target alone.
    if (std::filesystem::is_directory(folder, ec)) {
        if (!chosen()) keepToOwner(folder, false);
        return true;
    }
    if (folder.has_parent_path()) std::filesystem::create_directories(folder.parent_path(), ec);
    // mkdir also fails when another process has just made the folder, which is still a success
    // here.
    if (::mkdir(folder.c_str(), 0700) != 0) return std::filesystem::is_directory(folder, ec);
    // The umask can take bits away from the mode given to mkdir, so 0700 is set once more.
    return keepToOwner(folder, true);
}

std::optional<mode_t> DataDirectory::writableByOthers() {
    struct stat st {};
    if (::stat(path().c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return std::nullopt;
    // Only the write bit for others is tested: 0777 and 01777 are reported, 0775 is not.
    if ((st.st_mode & S_IWOTH) == 0) return std::nullopt;
    return st.st_mode & 07777;
}

}  // namespace platform
