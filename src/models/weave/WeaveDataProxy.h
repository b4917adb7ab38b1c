#pragma once

namespace kestoria {

// The smelting state: teams, members, ores and the smelter's skills, filled by
// family 305.
// Its fields come with the messages that fill it.
class WeaveDataProxy {};

}  // namespace kestoria
