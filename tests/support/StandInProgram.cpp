#include "support/StandInProgram.h"

#include "support/RealTimeWait.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace testsupport {

namespace {

std::string readAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

StandInProgram::StandInProgram(const std::string& executable, const std::string& scenario,
                               std::filesystem::path folder, int waitMs)
    : folder_(std::move(folder)),
      program_(executable, {"--scenario", scenario, "--game-port", "0", "--web-port", "0", "--pay-port", "0"},
               folder_ / "standin.out", folder_ / "standin.err") {
    if (!waitInRealTime([this] { return log().find("pre-validation:") != std::string::npos; }, waitMs)) {
        throw std::runtime_error("the stand-ins did not start: " + errors());
    }
    web_ = portAfter("web API:");
    pay_ = portAfter("pre-validation:");
    if (web_ <= 0 || pay_ <= 0) throw std::runtime_error("the stand-ins did not say where they listen: " + log());
}

std::string StandInProgram::log() const { return readAll(folder_ / "standin.out"); }

std::string StandInProgram::errors() const { return readAll(folder_ / "standin.err"); }

// Lines such as "web API: http://127.0.0.1:40123/".
int StandInProgram::portAfter(const std::string& label) const {
    const std::string out = log();
    const std::string mark = label + " http://127.0.0.1:";
    const auto at = out.find(mark);
    return at == std::string::npos ? 0 : std::atoi(out.c_str() + at + mark.size());
}

}  // namespace testsupport
