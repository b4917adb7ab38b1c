/*
 * Checks a slot that makes its object at first use, keeps it until a reset, and makes another when
 * asked again. Objects log their making, dropping and end in one shared list, whose order is what
 * the tests compare. That list and the counter outlive each test, so the tests clear the list
 * first.
 */
#include "platform/core/SingletonSlot.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Defined before the slot so that it is destroyed after it: an object still held at exit writes
// here from its destructor.
std::vector<std::string> events;

struct Thing {
    explicit Thing(int n) : n(n) { events.push_back("made " + std::to_string(n)); }
    ~Thing() { events.push_back("gone " + std::to_string(n)); }
    int n;
};

platform::SingletonSlot<Thing> slot;
int made = 0;

Thing& thing() {
    // The second function is called with the object still alive, which is why "drop" comes before
    // "gone".
    return slot.get([] { return std::make_unique<Thing>(++made); },
                    [](Thing& t) { events.push_back("drop " + std::to_string(t.n)); });
}

}  // namespace

TEST(SingletonSlot, MakesOnceTheResetDropsItAndTheNextUseMakesAnother) {
    events.clear();
    Thing* first = &thing();
    EXPECT_EQ(&thing(), first);
    platform::SingletonReset::resetAll();
    thing();
    platform::SingletonReset::resetAll();
    platform::SingletonReset::resetAll();  // nothing made since: nothing to drop
    EXPECT_EQ(events, (std::vector<std::string>{"made 1", "drop 1", "gone 1", "made 2", "drop 2", "gone 2"}));
}

TEST(SingletonSlot, ResetLetsTheInstanceGoWithoutTheDrop) {
    events.clear();
    // The counter runs on from earlier tests, so the expected numbers are worked out from it.
    const int before = made;
    thing();
    slot.reset();
    const std::string n = std::to_string(before + 1);
    EXPECT_EQ(events, (std::vector<std::string>{"made " + n, "gone " + n}));
    thing();
    EXPECT_EQ(made, before + 2);
}

TEST(SingletonSlot, OneAskedForWhileTheResetRunsIsDroppedByThatReset) {
    // A reset registered before the slot's runs after it and asks for the thing again, as a
    // screen being taken down asks for a panel that is already gone.
    static platform::SingletonSlot<Thing> panel;
    // Numbers from 1001 tell the panels apart from the objects of the other slot, which the same
    // reset may also log.
    static int panels = 0;
    const auto ask = [] { return &panel.get([] { return std::make_unique<Thing>(1000 + ++panels); }); };
    // Resets run newest first, so this must be registered before the first panel is made; it then
    // runs after the panel's own reset and asks for a second one.
    platform::SingletonReset::add([ask] {
        if (platform::SingletonReset::resetting()) (void)ask();
    });
    (void)ask();
    events.clear();
    platform::SingletonReset::resetAll();
    std::vector<std::string> ofPanels;
    for (const auto& e : events) {
        // Keeps only the panels' entries, since an object left by an earlier test is dropped here
        // too.
        if (e.find(" 100") != std::string::npos) ofPanels.push_back(e);
    }
    EXPECT_EQ(ofPanels, (std::vector<std::string>{"gone 1001", "made 1002", "gone 1002"}))
        << "the first dropped, another made and dropped in the same reset";
}
