#include "support/ChildProgram.h"

#include "support/BackgroundProgram.h"
#include "support/TempFolder.h"

namespace testsupport {

ChildProgram::Result ChildProgram::run(const std::string& path, const std::vector<std::string>& arguments) {
    TempFolder captured;
    Result result;
    {
        BackgroundProgram program(path, arguments, captured.path() / "out", captured.path() / "err");
        result.status = program.wait();
    }
    result.out = captured.read("out");
    result.err = captured.read("err");
    return result;
}

}  // namespace testsupport
