#pragma once

#include "models/DataProxy.h"

namespace kestoria {

// The war waiting room: the two side lists, the countdown and the player's own effects.
// Its fields come with the messages that fill it.
class FightAreaDataProxy : public DataProxy {};

}  // namespace kestoria
