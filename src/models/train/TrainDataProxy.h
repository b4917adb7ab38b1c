#pragma once

namespace kestoria {

// The hero and army state: heroes, the hire list, training and power-up choices,
// technologies, formations and usable items, filled by families 204, 206 and 207.
// Its fields come with the messages that fill it.
class TrainDataProxy {};

}  // namespace kestoria
