#include "views/leader/LeaderControl.h"

namespace kestoria {

void LeaderControl::destroyMode() {}

}  // namespace kestoria
