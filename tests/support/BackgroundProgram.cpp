/*
 * Runs another program in the background with its output going to files, and collects its exit
 * status. pid_ carries the state: positive while the child still has to be waited for, -1 once it
 * has ended. running() and wait() both store the status and reset pid_, so later calls neither
 * signal nor wait for an id the system may have given to another process. The destructor stops a
 * child that is still running.
 */
#include "support/BackgroundProgram.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>

// POSIX leaves it to the program to declare this variable. It passes the caller's environment on
// to the child.
extern char** environ;

namespace testsupport {

BackgroundProgram::BackgroundProgram(const std::string& path, const std::vector<std::string>& arguments,
                                     const std::filesystem::path& out, const std::filesystem::path& err)
    : path_(path), err_(err) {
    std::vector<std::string> words{path};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // The pointers lead into the strings of words, so words must be complete before this loop and
    // stay alive until the spawn.
    for (auto& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // Returns the error number itself instead of setting errno, hence strerror(rc). The path is
    // used as given, without a search through PATH.
    const int rc = ::posix_spawn(&pid_, path.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
        pid_ = -1;
        throw std::runtime_error("cannot start " + path + ": " + std::strerror(rc));
    }
}

BackgroundProgram::~BackgroundProgram() { stop(); }

bool BackgroundProgram::running() {
    if (pid_ <= 0) return false;
    int status = 0;
    // WNOHANG returns 0 at once while the child runs. Once it has ended, this call also reaps it,
    // so the status has to be kept here.
    const pid_t done = ::waitpid(pid_, &status, WNOHANG);
    if (done != pid_) return true;
    status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    pid_ = -1;
    return false;
}

int BackgroundProgram::wait() {
    if (pid_ <= 0) return status_;
    int status = 0;
    // A signal handled by this process can interrupt the wait, which is then simply repeated.
    while (::waitpid(pid_, &status, 0) < 0) {
        if (errno != EINTR) throw std::runtime_error("cannot wait for " + path_ + ": " + std::strerror(errno));
    }
    pid_ = -1;
    // A child ended by a signal has no exit code and is reported as -1.
    status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return status_;
}

void BackgroundProgram::signal(int number) const {
    // The check matters because kill() takes 0 or -1 as a whole group of processes, not as one
    // child.
    if (pid_ > 0) ::kill(pid_, number);
}

std::string BackgroundProgram::errors() const {
    std::ifstream in(err_, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void BackgroundProgram::stop() {
    // running() has already reaped a child that ended by itself, and its status stays available
    // from wait().
    if (!running()) return;
    ::kill(pid_, SIGTERM);
    wait();
}

}  // namespace testsupport
