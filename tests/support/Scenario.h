#pragma once

#include "support/GameScript.h"
#include "support/WebScript.h"

namespace testsupport {

// A whole scenario for the stand-ins: the game server's script and the web API's replies.
// Tests build one in C++ (the fluent GameScript and plain WebScript fields); ScenarioFile reads
// one from a file.
struct Scenario {
    GameScript game;
    WebScript web;
};

}  // namespace testsupport
