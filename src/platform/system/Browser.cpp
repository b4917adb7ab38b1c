/*
 * Opens web addresses by starting xdg-open as a child process and follows up on its exit.
 * Browser::open() checks the scheme, spawns the child and passes its pid to watch(), which waits
 * on the loop through a pid descriptor or, failing that, leaves the pid to reapFinishedChildren()
 * on a later call. The shared Record holds the addresses, the pids still to be reaped and the live
 * watches.
 */
#include "platform/system/Browser.h"

#include "platform/core/SingletonReset.h"
#include "platform/core/Trace.h"
#include "platform/time/Scheduler.h"

#include <asio/io_context.hpp>
#include <asio/posix/stream_descriptor.hpp>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <memory>

namespace platform {

namespace {

// A started browser whose exit is awaited on the loop: its pid's descriptor turns readable when
// it exits.
struct Watch {
    pid_t pid;
    asio::posix::stream_descriptor exit;
    std::function<void()> onFailure;
};

struct Record {
    std::vector<std::string> opened;
    std::vector<pid_t> children;  // reaped on later calls, so none is left a zombie for long
    std::vector<std::shared_ptr<Watch>> watches;
};

Record& record() {
    static Record r = [] {
        // On a reset the watched pids move to `children`, so later calls still reap them. Closing
        // a descriptor cancels its wait, and dropping the watch also drops onFailure uncalled.
        SingletonReset::add([] {
            record().opened.clear();
            for (const auto& w : record().watches) {
                record().children.push_back(w->pid);
                asio::error_code ignored;
                w->exit.close(ignored);
            }
            record().watches.clear();
        });
        return Record{};
    }();
    return r;
}

void forget(const std::shared_ptr<Watch>& watch) {
    auto& watches = record().watches;
    watches.erase(std::remove(watches.begin(), watches.end(), watch), watches.end());
}

// Waits on the loop for the child's exit and reads its status; without a scheduler or a pid
// descriptor the child is only reaped later.
void watch(pid_t pid, std::function<void()> onFailure) {
    // The pid stays valid until it is reaped, even if the child has already exited, so the
    // descriptor cannot refer to another process.
    const int fd = Scheduler::hasCurrent() ? static_cast<int>(::syscall(SYS_pidfd_open, pid, 0)) : -1;
    if (fd < 0) {
        record().children.push_back(pid);
        return;
    }
    auto w = std::make_shared<Watch>(Watch{pid, asio::posix::stream_descriptor(Scheduler::current().io(), fd),
                                           std::move(onFailure)});
    record().watches.push_back(w);
    w->exit.async_wait(asio::posix::stream_descriptor::wait_read,
                       [weak = std::weak_ptr<Watch>(w)](const asio::error_code& error) {
                           const auto w = weak.lock();
                           if (error || !w) return;
                           int status = 0;
                           // WNOHANG keeps the loop from blocking. If the status cannot be had,
                           // `reaped` is false and no failure is reported.
                           const bool reaped = ::waitpid(w->pid, &status, WNOHANG) == w->pid;
                           // The watch leaves the list before onFailure runs, so awaited() no
                           // longer counts it; the local `w` keeps the callback alive meanwhile.
                           forget(w);
                           // Exit code 0 is a success; any other code, or death by a signal, is a
                           // failure.
                           const bool failed = reaped && !(WIFEXITED(status) && WEXITSTATUS(status) == 0);
                           if (failed) {
                               Trace::write("the browser could not open the address");
                               if (w->onFailure) w->onFailure();
                           }
                       });
}

void reapFinishedChildren() {
    auto& children = record().children;
    // waitpid returns 0 while the child is running, which keeps it in the list. The pid (now
    // reaped) and -1 (nothing to wait for) both remove it.
    children.erase(std::remove_if(children.begin(), children.end(),
                                  [](pid_t pid) { return ::waitpid(pid, nullptr, WNOHANG) != 0; }),
                   children.end());
}

bool isWebAddress(const std::string& url) {
    const auto colon = url.find("://");
    if (colon == std::string::npos) return false;
    std::string scheme = url.substr(0, colon);
    // Schemes ignore case, so "HTTPS" passes; "file" is refused, and so is "mailto:", which has no
    // "://".
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return scheme == "http" || scheme == "https";
}

}  // namespace

// True means that the program was started, not that a page was shown. onFailure may follow later
// from the loop; it is not called when this returns false.
bool Browser::open(const std::string& url, std::function<void()> onFailure) {
    reapFinishedChildren();
    if (!isWebAddress(url)) {
        Trace::write("refused to open an address that is not http or https");
        return false;
    }
    // Noted before the start, so opened() also lists an address whose program could not be
    // started.
    record().opened.push_back(url);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child gets only the standard streams; sockets and store files open here are closed in
    // it.
    posix_spawn_file_actions_addclosefrom_np(&actions, 3);
    std::string program = "xdg-open";
    std::string argument = url;
    // argv needs writable characters, hence the local copies. No shell is involved, so the address
    // arrives as one argument whatever characters it holds.
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    // posix_spawnp returns the error number instead of setting errno.
    const int error = ::posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        Trace::write(std::string("cannot start xdg-open: ") + std::strerror(error));
        return false;
    }
    watch(pid, std::move(onFailure));
    return true;
}

std::vector<std::string> Browser::opened() { return record().opened; }

// Children without a pid descriptor are not counted, as nothing on the loop waits for them.
std::size_t Browser::awaited() { return record().watches.size(); }

}  // namespace platform
