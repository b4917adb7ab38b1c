/*
 * Ties a BackgroundProgram to a temporary folder that takes its two output files, and reads them
 * back once the program has ended.
 */
#include "support/ChildProgram.h"

#include "support/BackgroundProgram.h"
#include "support/TempFolder.h"

#include <signal.h>

namespace testsupport {

ChildProgram::Result ChildProgram::run(const std::string& path, const std::vector<std::string>& arguments) {
    return ChildProgram(path, arguments).wait();
}

ChildProgram::ChildProgram(const std::string& path, const std::vector<std::string>& arguments)
    : captured_(std::make_unique<TempFolder>()),
      program_(std::make_unique<BackgroundProgram>(path, arguments, captured_->path() / "out",
                                                   captured_->path() / "err")) {}

ChildProgram::~ChildProgram() {
    // SIGKILL cannot be ignored; with only the SIGTERM of program_'s destructor, a child that
    // ignores it would block the test. The folder is declared first, so it outlives the child.
    if (program_->running()) program_->signal(SIGKILL);
}

void ChildProgram::signal(int number) const { program_->signal(number); }

bool ChildProgram::ended() { return !program_->running(); }

ChildProgram::Result ChildProgram::wait() {
    Result result;
    result.status = program_->wait();
    // Read only after the wait, when the output is complete.
    result.out = captured_->read("out");
    result.err = captured_->read("err");
    return result;
}

}  // namespace testsupport
