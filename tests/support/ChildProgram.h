#pragma once

#include <string>
#include <vector>

namespace testsupport {

// Runs a program of the build to its end, started with an argument vector (never through a
// shell), with its standard output and error captured: for the tests of the executables. It
// waits as long as the program runs; the program under test must end by itself.
class ChildProgram {
public:
    struct Result {
        int status = -1;  // the exit status; -1 when it did not exit normally
        std::string out;
        std::string err;
    };

    // Throws when the program cannot be started.
    static Result run(const std::string& path, const std::vector<std::string>& arguments);
};

}  // namespace testsupport
