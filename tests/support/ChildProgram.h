#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace testsupport {

class BackgroundProgram;
class TempFolder;

// Runs a program of the build to its end, or starts it and leaves it running, with its standard
// output and error captured: for the tests of the executables. run() waits as long as the
// program runs; the program under test must end by itself.
class ChildProgram {
public:
    struct Result {
        int status = -1;  // the exit status; -1 when it did not exit normally
        std::string out;
        std::string err;
    };

    // Throws when the program cannot be started.
    static Result run(const std::string& path, const std::vector<std::string>& arguments);

    // The same program left running: the test signals it and waits for its end.
    ChildProgram(const std::string& path, const std::vector<std::string>& arguments);
    ~ChildProgram();  // a child still running is killed
    ChildProgram(const ChildProgram&) = delete;
    ChildProgram& operator=(const ChildProgram&) = delete;

    void signal(int number) const;
    // Whether it has ended; once it has, wait() returns at once.
    [[nodiscard]] bool ended();
    Result wait();

private:
    std::unique_ptr<TempFolder> captured_;
    std::unique_ptr<BackgroundProgram> program_;
};

}  // namespace testsupport
