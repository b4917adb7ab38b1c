#pragma once

#include "models/DataProxy.h"

namespace kestoria {

// The maid: picture, name, level, tasks and quick links, stored through members of
// its own (it never sets `data`).
// Its fields come with the messages that fill it.
class MaidDataProxy : public DataProxy {};

}  // namespace kestoria
