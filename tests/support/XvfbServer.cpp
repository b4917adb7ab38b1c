/*
 * Starts Xvfb as a child process, waits on a pipe until it reports its display number, and exports
 * that number as DISPLAY. The object owns the process: the destructor or kill() ends it and
 * collects its exit status, and a pid_ of -1 means there is nothing left to end.
 */
#include "support/XvfbServer.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace testsupport {

namespace {

constexpr int START_TIMEOUT_MS = 20000;

}  // namespace

const XvfbServer& XvfbServer::shared() {
    // Started by the first call and stopped at program exit; if the constructor throws, the next
    // call tries again.
    static XvfbServer server;
    return server;
}

XvfbServer::XvfbServer() {
    int fds[2];
    if (::pipe(fds) != 0) throw std::runtime_error("cannot make a pipe for Xvfb");
    const std::string fd = std::to_string(fds[1]);
    std::vector<std::string> args = {"Xvfb", "-displayfd", fd, "-screen", "0", "1280x1024x24", "-nolisten", "tcp"};
    std::vector<char*> argv;
    // These pointers lead into the strings of args, which must stay unchanged until the spawn.
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    // Its chatter about fonts and extensions is of no use to a test.
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const int rc = ::posix_spawnp(&pid_, "Xvfb", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    if (rc != 0) {
        ::close(fds[0]);
        throw std::runtime_error("cannot start Xvfb (install it with scripts/install-deps)");
    }
    // The server writes its display number and a new line once it takes connections.
    std::string number;
    pollfd p{fds[0], POLLIN, 0};
    // The number may come in pieces, so the newline marks its end. This process has closed its
    // write end, so a server that dies early gives end of file here.
    while (number.empty() || number.back() != '\n') {
        if (::poll(&p, 1, START_TIMEOUT_MS) <= 0) break;
        char buf[16];
        const ssize_t n = ::read(fds[0], buf, sizeof buf);
        if (n <= 0) break;
        number.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fds[0]);
    // A destructor does not run for a constructor that throws, so the child is ended here.
    if (number.empty() || number.back() != '\n') {
        ::kill(pid_, SIGTERM);
        ::waitpid(pid_, nullptr, 0);
        throw std::runtime_error("Xvfb did not report a display");
    }
    number.pop_back();
    display_ = ":" + number;
    ::setenv("DISPLAY", display_.c_str(), 1);
}

XvfbServer::~XvfbServer() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    ::waitpid(pid_, nullptr, 0);
}

void XvfbServer::kill() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
    // Keeps the destructor from signalling a process number that the system may have given out
    // again.
    pid_ = -1;
}

}  // namespace testsupport
