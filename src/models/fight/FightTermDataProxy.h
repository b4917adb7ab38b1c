#pragma once

#include "models/DataProxy.h"

namespace kestoria {

// The team-battle record pushed when a team fight or a war begins; its records are
// built from `data` when it is set.
// Its fields come with the messages that fill it.
class FightTermDataProxy : public DataProxy {};

}  // namespace kestoria
