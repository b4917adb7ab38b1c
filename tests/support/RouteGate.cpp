/*
 * Blocks callers of wait() until open() sets a flag that stays set, so later callers pass straight
 * through.
 */
#include "support/RouteGate.h"

namespace testsupport {

void RouteGate::wait() {
    std::unique_lock lock(m_);
    ++waiting_;
    cv_.notify_all();
    cv_.wait(lock, [&] { return open_; });
}

int RouteGate::waiting() {
    std::lock_guard lock(m_);
    return waiting_;
}

void RouteGate::open() {
    std::lock_guard lock(m_);
    open_ = true;
    cv_.notify_all();
}

}  // namespace testsupport
