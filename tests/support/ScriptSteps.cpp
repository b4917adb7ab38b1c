/*
 * Appends one step per call and returns the same object, so a chain reads in the order its steps
 * will run. Nothing is executed here; a field that the step's kind does not use is left empty or
 * 0.
 */
#include "support/ScriptSteps.h"

namespace testsupport {

ScriptSteps& ScriptSteps::send(ScriptPacket packet) {
    steps.push_back({ScriptStep::Kind::Send, std::move(packet), 0});
    return *this;
}

ScriptSteps& ScriptSteps::send(std::uint16_t c1, std::uint16_t c2, std::vector<ScriptField> fields) {
    return send(ScriptPacket(c1, c2, std::move(fields)));
}

ScriptSteps& ScriptSteps::wait(int ms) {
    steps.push_back({ScriptStep::Kind::Wait, {}, ms});
    return *this;
}

ScriptSteps& ScriptSteps::close() {
    steps.push_back({ScriptStep::Kind::Close, {}, 0});
    return *this;
}

ScriptSteps& ScriptSteps::refuse(int ms) {
    steps.push_back({ScriptStep::Kind::Refuse, {}, ms});
    return *this;
}

ScriptSteps& ScriptSteps::silence() {
    steps.push_back({ScriptStep::Kind::Silence, {}, 0});
    return *this;
}

}  // namespace testsupport
