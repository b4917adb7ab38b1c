/*
 * Stores the payload before dispatching, so listeners already read the new value.
 */
#include "models/DataProxy.h"

#include "platform/events/Event.h"

namespace kestoria {

void DataProxy::setData(platform::Value value) {
    data_ = std::move(value);
    dispatchEvent(platform::Event(UPDATA_SUCESS));
}

}  // namespace kestoria
