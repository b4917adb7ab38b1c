#pragma once

#include "support/EnvironmentOverride.h"
#include "support/TempFolder.h"

#include <filesystem>
#include <string>

namespace testsupport {

// A stand-in xdg-open first on the PATH while the object lives: a shell script of the given
// body ("exit 0": the page opened; "exit 1": the browser failed). No real browser starts.
class StandInBrowser {
public:
    explicit StandInBrowser(const std::string& body = "exit 0");

    void setBody(const std::string& body);
    // The script's folder, for files the body writes beside it ("$0.args").
    [[nodiscard]] std::filesystem::path folder() const { return folder_.path() / "bin"; }
    [[nodiscard]] std::string read(const std::string& name) const { return folder_.read("bin/" + name); }

private:
    TempFolder folder_;
    EnvironmentOverride env_;
};

}  // namespace testsupport
