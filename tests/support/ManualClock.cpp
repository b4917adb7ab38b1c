/*
 * Resets the singletons once the manual clock exists, and again before it is destroyed.
 */
#include "support/ManualClock.h"

#include "platform/core/SingletonReset.h"

namespace testsupport {

ManualClockTest::ManualClockTest() : clock(platform::Scheduler::ClockKind::Manual) {
    platform::SingletonReset::resetAll();
}

ManualClockTest::~ManualClockTest() { platform::SingletonReset::resetAll(); }

}  // namespace testsupport
