#include "platform/system/Browser.h"

#include "platform/core/SingletonReset.h"
#include "platform/core/Trace.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstring>

namespace platform {

namespace {

struct Record {
    std::vector<std::string> opened;
    std::vector<pid_t> children;  // reaped on later calls, so none is left a zombie for long
};

Record& record() {
    static Record r = [] {
        SingletonReset::add([] { record().opened.clear(); });
        return Record{};
    }();
    return r;
}

void reapFinishedChildren() {
    auto& children = record().children;
    children.erase(std::remove_if(children.begin(), children.end(),
                                  [](pid_t pid) { return ::waitpid(pid, nullptr, WNOHANG) != 0; }),
                   children.end());
}

bool isWebAddress(const std::string& url) {
    const auto colon = url.find("://");
    if (colon == std::string::npos) return false;
    std::string scheme = url.substr(0, colon);
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return scheme == "http" || scheme == "https";
}

}  // namespace

bool Browser::open(const std::string& url) {
    reapFinishedChildren();
    if (!isWebAddress(url)) {
        Trace::write("refused to open an address that is not http or https");
        return false;
    }
    record().opened.push_back(url);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclosefrom_np(&actions, 3);
    std::string program = "xdg-open";
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    const int error = ::posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        Trace::write(std::string("cannot start xdg-open: ") + std::strerror(error));
        return false;
    }
    record().children.push_back(pid);
    return true;
}

std::vector<std::string> Browser::opened() { return record().opened; }

}  // namespace platform
