#include "views/leader/LeaderControl.h"

namespace kestoria {

void LeaderControl::destroyMode() {}

void LeaderControl::nextStep() {}

}  // namespace kestoria
