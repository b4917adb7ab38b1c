#pragma once

#include "platform/time/Scheduler.h"

#include <gtest/gtest.h>

namespace testsupport {

// A fresh manual-clock scheduler for each test, and fresh singletons after it.
class ManualClockTest : public ::testing::Test {
protected:
    ManualClockTest();
    ~ManualClockTest() override;

    void advance(int ms) { clock.advance(ms); }

    platform::Scheduler clock;
};

}  // namespace testsupport
