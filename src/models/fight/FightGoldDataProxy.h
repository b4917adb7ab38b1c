#pragma once

namespace kestoria {

// The gold-mine war state: the map of mines, the player's own state and each fight.
// Its fields come with the messages that fill it.
class FightGoldDataProxy {};

}  // namespace kestoria
