#pragma once

namespace kestoria {

// The team lobby of a conquest group fight: the group, its teams and the members of
// the player's team, filled by family 202.
// Its fields come with the messages that fill it.
class TermDataProxy {};

}  // namespace kestoria
