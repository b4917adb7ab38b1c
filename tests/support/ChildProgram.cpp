#include "support/ChildProgram.h"

#include "support/TempFolder.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace testsupport {

ChildProgram::Result ChildProgram::run(const std::string& path, const std::vector<std::string>& arguments) {
    return ChildProgram(path, arguments).wait();
}

ChildProgram::ChildProgram(const std::string& path, const std::vector<std::string>& arguments)
    : captured_(std::make_unique<TempFolder>()) {
    const std::string out = (captured_->path() / "out").string();
    const std::string err = (captured_->path() / "err").string();
    std::vector<std::string> words{path};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (auto& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = 0;
    const int rc = ::posix_spawn(&pid, path.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) throw std::runtime_error("cannot start " + path + ": " + std::strerror(rc));
    pid_ = pid;
}

ChildProgram::~ChildProgram() {
    if (status_ || pid_ < 0) return;
    ::kill(pid_, SIGKILL);
    int status = 0;
    while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
}

void ChildProgram::signal(int number) const {
    if (!status_) ::kill(pid_, number);
}

bool ChildProgram::ended() {
    if (status_) return true;
    int status = 0;
    const pid_t done = ::waitpid(pid_, &status, WNOHANG);
    if (done == pid_) status_ = status;
    return status_.has_value();
}

ChildProgram::Result ChildProgram::wait() {
    while (!status_) {
        int status = 0;
        if (::waitpid(pid_, &status, 0) == pid_) {
            status_ = status;
        } else if (errno != EINTR) {
            throw std::runtime_error("cannot wait for the program: " + std::string(std::strerror(errno)));
        }
    }
    Result result;
    result.status = WIFEXITED(*status_) ? WEXITSTATUS(*status_) : -1;
    result.out = captured_->read("out");
    result.err = captured_->read("err");
    return result;
}

}  // namespace testsupport
