#pragma once

namespace kestoria {

// A second hero-list holder that only a push fills.
// Its fields come with the messages that fill it.
class TrainDataIos {};

}  // namespace kestoria
