#pragma once

#include <filesystem>
#include <string>
#include <sys/types.h>
#include <vector>

namespace testsupport {

// A program started with an argument vector (never through a shell), its standard input from
// /dev/null and its output and errors written to files; it runs alongside the test until it
// ends or is stopped. The destructor stops one still running (SIGTERM, then waits for it).
class BackgroundProgram {
public:
    // Throws when the program cannot be started.
    BackgroundProgram(const std::string& path, const std::vector<std::string>& arguments,
                      const std::filesystem::path& out, const std::filesystem::path& err);
    ~BackgroundProgram();
    BackgroundProgram(const BackgroundProgram&) = delete;
    BackgroundProgram& operator=(const BackgroundProgram&) = delete;

    [[nodiscard]] bool running();
    // Waits for its end: the exit status, -1 when it did not exit normally.
    int wait();
    // Asks it to end and waits for that.
    void stop();
    // Sends it a signal while it runs.
    void signal(int number) const;
    // What it has written to its error output so far.
    [[nodiscard]] std::string errors() const;

private:
    std::string path_;
    std::filesystem::path err_;
    pid_t pid_ = -1;
    int status_ = -1;
};

}  // namespace testsupport
