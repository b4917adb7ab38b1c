#pragma once

namespace kestoria {

// One hero's record, rebuilt on every hero list reply. The locator keeps one empty
// record of its own that nothing reads or fills.
// Its fields come with the messages that fill it.
class HeroInfo {};

}  // namespace kestoria
