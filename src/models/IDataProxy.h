#pragma once

#include "platform/events/EventDispatcher.h"

namespace kestoria {

// The contract of a proxy that signals its own updates: the runtime's dispatcher contract plus
// update(). The listener operations are member templates and cannot be virtual, so the contract
// is inherited from platform::EventDispatcher rather than restated.
class IDataProxy : public platform::EventDispatcher {
public:
    virtual void update() = 0;
};

}  // namespace kestoria
