/*
 * Checks the dispatcher's rules on calling order, duplicate registrations, changes made during a
 * dispatch and the lifetime of listeners. Many of the handlers append to one shared list, which
 * the fixture empties before each test and the tests compare with the expected sequence. Owners
 * come in two kinds: those with a Lifetime token are dropped once destroyed, while a SharedObject
 * is kept alive by its registration unless that is weak. An owner that registers in its
 * constructor is taken hold of later, by settlePendingOwners or by a dispatch.
 */
#include "platform/events/EventDispatcher.h"

#include "platform/core/Lifetime.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using platform::Event;
using platform::EventDispatcher;

namespace {

// One list for all owners, so that the order of calls between different listeners can be compared.
// It outlives each test, which is why SetUp has to clear it.
std::vector<std::string> calls;

// A listener owner that is not shared-owned: it registers with its liveness token.
struct Probe : platform::Lifetime {
    explicit Probe(std::string n) : name(std::move(n)) {}
    void onA(Event&) { calls.push_back(name + ":a"); }
    void onB() { calls.push_back(name + ":b"); }
    std::string name;
};

// A shared-owned listener, like a view.
struct View : platform::SharedObject {
    // Registers while the constructor is still running, when no shared_ptr owns the object yet.
    // The hold on it can therefore only be taken afterwards. The count in alive lets the tests see
    // whether a registration keeps the view.
    explicit View(EventDispatcher& bus, bool weak = false) : bus(bus) {
        bus.addEventListener("reply", this, &View::onReply, false, 0, weak);
        ++alive;
    }
    ~View() override { --alive; }
    void onReply() { ++received; }
    EventDispatcher& bus;
    int received = 0;
    static int alive;
};
int View::alive = 0;

class CustomEvent : public Event {
public:
    // The type string and the class are independent: a plain Event("custom") reaches the same
    // listeners without carrying a value.
    explicit CustomEvent(int v) : Event("custom"), value(v) {}
    int value;
};

struct Typed : platform::Lifetime {
    void onCustom(CustomEvent& e) { seen = e.value; }
    int seen = -1;
};

class EventDispatcherTest : public ::testing::Test {
protected:
    void SetUp() override { calls.clear(); }
    EventDispatcher bus;
};

}  // namespace

TEST_F(EventDispatcherTest, OrdersByPriorityThenRegistrationAndIgnoresDuplicates) {
    Probe low("low"), first("first"), second("second"), high("high");
    // The last two arguments are the capture flag and the priority. Higher priorities run first
    // and the default is 0, so the order is 10, then the three at 0 as they were registered, then
    // -5.
    bus.addEventListener("x", &low, &Probe::onA, false, -5);
    bus.addEventListener("x", &first, &Probe::onA);
    bus.addEventListener("x", &second, &Probe::onA);
    bus.addEventListener("x", &high, &Probe::onA, false, 10);
    bus.addEventListener("x", &first, &Probe::onA);  // same key again: no effect
    bus.addEventListener("x", &first, &Probe::onB);  // another member: a second listener
    bus.dispatchEvent(Event("x"));
    EXPECT_EQ(calls, (std::vector<std::string>{"high:a", "first:a", "second:a", "first:b", "low:a"}));

    calls.clear();
    // Owner, member and capture flag together make up the key, so this removal leaves the onB
    // listener of the same owner in place.
    bus.removeEventListener("x", &first, &Probe::onA);
    bus.removeEventListener("x", &first, &Probe::onA, true);  // capture key never registered
    bus.dispatchEvent(Event("x"));
    EXPECT_EQ(calls, (std::vector<std::string>{"high:a", "second:a", "first:b", "low:a"}));
    EXPECT_TRUE(bus.hasEventListener("x"));
    EXPECT_FALSE(bus.hasEventListener("y"));
}

TEST_F(EventDispatcherTest, ChangesDuringDispatch) {
    struct Mutator : platform::Lifetime {
        EventDispatcher* bus = nullptr;
        Probe* victim = nullptr;
        Probe* late = nullptr;
        void onX() {
            calls.push_back("mutator");
            bus->removeEventListener("x", victim, &Probe::onA);  // B removed by A: B not called
            bus->addEventListener("x", late, &Probe::onA);       // added during dispatch: waits
        }
    };
    Probe victim("victim"), late("late");
    Mutator m;
    m.bus = &bus;
    m.victim = &victim;
    m.late = &late;
    // The mutator has to be registered before the victim. At equal priority it then runs first and
    // can remove the victim before its turn comes.
    bus.addEventListener("x", &m, &Mutator::onX);
    bus.addEventListener("x", &victim, &Probe::onA);
    bus.dispatchEvent(Event("x"));
    EXPECT_EQ(calls, (std::vector<std::string>{"mutator"}));
    calls.clear();
    // This time the handler removes a listener that is already gone and adds one that is already
    // there. Neither has an effect, so late is called just once.
    bus.dispatchEvent(Event("x"));
    EXPECT_EQ(calls, (std::vector<std::string>{"mutator", "late:a"}));
}

TEST_F(EventDispatcherTest, StopImmediatePropagationEndsTheDispatch) {
    struct Stopper : platform::Lifetime {
        void onX(Event& e) {
            calls.push_back("stopper");
            e.stopImmediatePropagation();
        }
    };
    Stopper s;
    Probe after("after");
    bus.addEventListener("x", &s, &Stopper::onX);
    bus.addEventListener("x", &after, &Probe::onA);
    // A named event rather than a temporary, so that its target can be read after the dispatch.
    Event e("x");
    bus.dispatchEvent(e);
    EXPECT_EQ(calls, (std::vector<std::string>{"stopper"}));
    EXPECT_EQ(e.target(), &bus);
}

TEST_F(EventDispatcherTest, TokenOwnersAreDroppedWhenDestroyed) {
    auto probe = std::make_unique<Probe>("gone");
    bus.addEventListener("x", probe.get(), &Probe::onA);
    probe.reset();
    // Asked before any dispatch has taken place: a destroyed owner must not be counted even then.
    EXPECT_FALSE(bus.hasEventListener("x"));
    bus.dispatchEvent(Event("x"));  // no dangling call (ASan would see one)
    EXPECT_TRUE(calls.empty());
}

TEST_F(EventDispatcherTest, StrongRegistrationKeepsADestroyedViewToReceiveItsReply) {
    {
        auto view = std::make_shared<View>(bus);  // registered from its constructor
        // Called while the local pointer still keeps the view alive, so that the registration can
        // take its own hold before the block ends.
        EventDispatcher::settlePendingOwners();
    }
    ASSERT_EQ(View::alive, 1);  // the registration holds it, as the original's listeners did
    bus.dispatchEvent(Event("reply"));
    EXPECT_EQ(View::alive, 1);
    EXPECT_TRUE(bus.hasEventListener("reply"));
}

TEST_F(EventDispatcherTest, RemovingTheStrongRegistrationReleasesTheOwner) {
    View* raw = nullptr;
    {
        auto view = std::make_shared<View>(bus);
        raw = view.get();
        bus.dispatchEvent(Event("reply"));  // dispatching takes hold of the new owner too
    }
    ASSERT_EQ(View::alive, 1);
    // raw can be read here only because the registration still owns the view. The removal below
    // destroys it, and after that only the static counter may be used.
    EXPECT_EQ(raw->received, 1);
    bus.removeEventListener("reply", raw, &View::onReply);
    EXPECT_EQ(View::alive, 0);
}

TEST_F(EventDispatcherTest, WeakRegistrationDoesNotKeepTheOwner) {
    {
        // The owner is settled as in the strong case, so the weak flag alone accounts for the view
        // being destroyed at the end of the block.
        auto view = std::make_shared<View>(bus, /*weak=*/true);
        EventDispatcher::settlePendingOwners();
    }
    EXPECT_EQ(View::alive, 0);
    EXPECT_FALSE(bus.hasEventListener("reply"));
    bus.dispatchEvent(Event("reply"));
}

TEST_F(EventDispatcherTest, AHandlerThatDestroysItsOwnerFinishesSafely) {
    struct SelfDestroying : platform::SharedObject {
        std::shared_ptr<SelfDestroying> self;
        int after = 0;
        void onX() {
            self.reset();
            after = 1;  // still valid: the dispatcher holds the owner for the call
        }
    };
    auto owner = std::make_shared<SelfDestroying>();
    std::weak_ptr<SelfDestroying> watch = owner;
    // The object now owns itself and survives the reset of the local pointer below. As the
    // registration is weak, self is its last owner when the handler drops it.
    owner->self = owner;
    bus.addEventListener("x", owner.get(), &SelfDestroying::onX, false, 0, /*weak=*/true);
    owner.reset();
    ASSERT_FALSE(watch.expired());
    bus.dispatchEvent(Event("x"));
    // The dispatcher's hold lasts only for the call, so the owner is gone once the dispatch has
    // returned.
    EXPECT_TRUE(watch.expired());
}

TEST_F(EventDispatcherTest, AListenerMayDestroyTheDispatcher) {
    // The handler destroys the dispatcher that is in the middle of calling it. The dispatch has to
    // end there, without going on to the second listener of a list that no longer exists.
    struct Killer : platform::Lifetime {
        std::unique_ptr<EventDispatcher> owned;
        void onX() { owned.reset(); }
    };
    Killer k;
    Probe after("after");
    k.owned = std::make_unique<EventDispatcher>();
    k.owned->addEventListener("x", &k, &Killer::onX);
    k.owned->addEventListener("x", &after, &Probe::onA);
    k.owned->dispatchEvent(Event("x"));
    EXPECT_TRUE(calls.empty());
}

TEST_F(EventDispatcherTest, DataCarryingEventsReachTypedListeners) {
    Typed t;
    bus.addEventListener("custom", &t, &Typed::onCustom);
    // The event is passed as an Event but keeps its own class on the way, so the handler can read
    // the value.
    bus.dispatchEvent(CustomEvent(42));
    EXPECT_EQ(t.seen, 42);
    bus.dispatchEvent(Event("custom"));  // of the wrong class: skipped, not miscast
    EXPECT_EQ(t.seen, 42);
}

TEST_F(EventDispatcherTest, CaptureListenersAreNotCalledAtTheTarget) {
    Probe cap("cap");
    // This dispatcher is itself the target of the event, and a capture listener is not called
    // there. It still counts as registered, as the last check shows.
    bus.addEventListener("x", &cap, &Probe::onA, /*useCapture=*/true);
    bus.dispatchEvent(Event("x"));
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(bus.hasEventListener("x"));
}
