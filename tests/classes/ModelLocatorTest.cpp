/*
 * Pins down the lifetime of the one model locator: repeated access gives the same object and
 * models, a second construction throws, and a new locator follows a reset or the end of a directly
 * made one. The tests first change model fields, so that a fresh locator shows by its default
 * values.
 */
#include "classes/ModelLocator.h"

#include "models/PlayerProxy.h"
#include "models/SystermProxy.h"
#include "platform/core/SingletonReset.h"
#include "support/ManualClock.h"

#include <gtest/gtest.h>

#include <stdexcept>

using kestoria::ModelLocator;

namespace {

class ModelLocatorTest : public testsupport::ManualClockTest {};

}  // namespace

TEST_F(ModelLocatorTest, OneInstanceForTheWholeRun) {
    ModelLocator& first = ModelLocator::Instance();
    EXPECT_EQ(&ModelLocator::Instance(), &first);
    first.playerProxy().Level = 7;
    kestoria::PlayerProxy* player = &first.playerProxy();

    try {
        ModelLocator second;
        FAIL() << "a second locator was made";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Class ModelLocator's instance has been created!");
    }
    // The failed construction leaves the first locator in place, with the same player model and
    // its Level still 7.
    EXPECT_EQ(&ModelLocator::Instance(), &first);
    EXPECT_EQ(&first.playerProxy(), player);
    EXPECT_EQ(first.playerProxy().Level, 7);
}

TEST_F(ModelLocatorTest, EachTestStartsFromAFreshLocator) {
    ModelLocator::Instance().playerProxy().Level = 7;
    ModelLocator::Instance().systerProxy().leaderStep = 3;
    platform::SingletonReset::resetAll();  // what the fixture does between two tests
    EXPECT_EQ(ModelLocator::Instance().playerProxy().Level, 0);
    EXPECT_EQ(ModelLocator::Instance().systerProxy().leaderStep, -1);
}

TEST_F(ModelLocatorTest, ADirectlyMadeLocatorIsTheInstance) {
    // No Instance() call may come before this: it would make a locator, and this constructor would
    // then throw.
    auto own = std::make_unique<ModelLocator>();
    EXPECT_EQ(&ModelLocator::Instance(), own.get());
    own->playerProxy().Level = 5;
    own.reset();
    EXPECT_EQ(ModelLocator::Instance().playerProxy().Level, 0);  // a new one, made on demand
}
