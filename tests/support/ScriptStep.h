#pragma once

#include "support/ScriptPacket.h"

namespace testsupport {

// One step of a scripted answer: send a packet, wait, close the connection, refuse new
// connections for a while, or fall silent (the connection answers nothing from then on).
struct ScriptStep {
    enum class Kind { Send, Wait, Close, Refuse, Silence };

    Kind kind = Kind::Send;
    ScriptPacket packet;  // Send
    int ms = 0;           // Wait, Refuse
};

}  // namespace testsupport
