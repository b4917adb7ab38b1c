#pragma once

#include "support/BackgroundProgram.h"

#include <filesystem>
#include <string>

namespace testsupport {

// The stand-ins run as a program of their own (kestoria-standin), on free ports, their output
// kept in `folder`: for the tests that run the real client beside them. The constructor waits
// until they listen and throws when they do not within `waitMs`.
class StandInProgram {
public:
    StandInProgram(const std::string& executable, const std::string& scenario, std::filesystem::path folder,
                   int waitMs);

    // The ports the web API and the pre-validation took.
    [[nodiscard]] int webPort() const { return web_; }
    [[nodiscard]] int payPort() const { return pay_; }
    // Their output so far: where they listen, then one line per request and packet.
    [[nodiscard]] std::string log() const;
    [[nodiscard]] std::string errors() const;

private:
    [[nodiscard]] int portAfter(const std::string& label) const;

    std::filesystem::path folder_;
    BackgroundProgram program_;
    int web_ = 0;
    int pay_ = 0;
};

}  // namespace testsupport
