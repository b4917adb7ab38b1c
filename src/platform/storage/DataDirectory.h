#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The folder of the local stores: the one set by the command line, else $XDG_DATA_HOME/<app>
// (when that is an absolute path), else ~/.local/share/<app>, <app> being the folder name the app
// sets at start ("app" when it sets none).
class DataDirectory {
public:
    [[nodiscard]] static std::filesystem::path path();
    static void setPath(std::filesystem::path folder);
    // The app's folder name below the user's data folder; a test reset keeps it.
    static void setAppFolder(std::string name);
    // The file of a store in the folder: the store's name with every byte outside
    // [A-Za-z0-9._-] replaced by "_", then `suffix`; no name can reach outside the folder.
    [[nodiscard]] static std::filesystem::path fileFor(std::string_view storeName, std::string_view suffix);
    // Creates the folder with its parents when it is missing, itself with mode 0700. The default
    // folder is the client's own and is kept at 0700 (narrowed when looser); an existing folder
    // set by the command line is the user's and keeps its mode. A link is never followed to set one.
    static bool create();
    // The folder's mode when users other than its owner may write in it (it names them "others"),
    // so that another local user can replace what is stored there; nothing otherwise.
    [[nodiscard]] static std::optional<mode_t> writableByOthers();
};

}  // namespace platform
