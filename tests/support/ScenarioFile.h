#pragma once

#include "support/Scenario.h"

#include <string>
#include <string_view>

namespace testsupport {

// Reads a scenario from its file form: JSON (with // comments allowed), documented with an
// example in tests/support/README.md. Unknown keys and malformed entries are errors, thrown as
// std::runtime_error naming the file and the entry, so a typo never passes silently. A file
// "x.json" loads with the rule blocks of the folder "x.d" beside it (one file a screen).
class ScenarioFile {
public:
    static Scenario load(const std::string& path);
    static Scenario parse(std::string_view text, const std::string& origin = "scenario");
    // Appends the demo scenario's rule block of one screen ("demo.d/<screen>.json") to s.
    static void appendDemoBlock(Scenario& s, const std::string& screen);

private:
    static void appendBlocks(Scenario& s, const std::string& path);
    static void appendBlock(Scenario& s, const std::string& file);
};

}  // namespace testsupport
