#include "support/StandInProgram.h"

#include "platform/io/FileText.h"
#include "support/RealTimeWait.h"

#include <cstdlib>
#include <stdexcept>

namespace testsupport {

StandInProgram::StandInProgram(const std::string& executable, const std::string& scenario,
                               std::filesystem::path folder, int waitMs)
    : folder_(std::move(folder)),
      program_(executable, {"--scenario", scenario, "--game-port", "0", "--web-port", "0", "--pay-port", "0"},
               folder_ / "standin.out", folder_ / "standin.err") {
    // The web API line must be out by the time this label appears, as both ports are read just
    // once after the wait.
    if (!waitInRealTime([this] { return log().find("pre-validation:") != std::string::npos; }, waitMs)) {
        throw std::runtime_error("the stand-ins did not start: " + errors());
    }
    web_ = portAfter("web API:");
    pay_ = portAfter("pre-validation:");
    if (web_ <= 0 || pay_ <= 0) throw std::runtime_error("the stand-ins did not say where they listen: " + log());
}

// Gives empty text while the file cannot be read, so the constructor's wait simply goes on.
std::string StandInProgram::log() const { return platform::FileText::read(folder_ / "standin.out").value_or(""); }

std::string StandInProgram::errors() const { return program_.errors(); }

// Lines such as "web API: http://127.0.0.1:40123/".
int StandInProgram::portAfter(const std::string& label) const {
    const std::string out = log();
    const std::string mark = label + " http://127.0.0.1:";
    const auto at = out.find(mark);
    // atoi stops at the slash, giving 40123 for the line above; 0 means not found, which the
    // constructor turns into an error.
    return at == std::string::npos ? 0 : std::atoi(out.c_str() + at + mark.size());
}

}  // namespace testsupport
