/*
 * Decides when the shared tip appears and for which object. A registration reports its pointer
 * events to entered, which calls show at once or through a timer, and to left, which takes the tip
 * off. The registrations, the tip, the waiting timer and the time of the last show or leave share
 * one State. Callbacks may drop a registration while it is being served, so what is needed after
 * them is copied out before.
 */
#include "views/tip/ToolTipRegister.h"

#include "platform/core/SingletonSlot.h"
#include "platform/events/MouseEvent.h"
#include "platform/time/Scheduler.h"
#include "utils/ObjectUtils.h"
#include "views/component/BaseComponet.h"
#include "views/tip/ToolTipItemScreen.h"

#include <array>
#include <iterator>
#include <map>
#include <optional>
#include <string>

namespace kestoria {

namespace {

// Gives each tip class a plain function with one common signature, which the table below can hold
// as a constant.
template <class T>
std::unique_ptr<BaseComponet> makeTip() {
    return std::make_unique<T>();
}

struct TipClass {
    std::string_view name;
    std::unique_ptr<BaseComponet> (*make)();
};
// A registration finds its tip class here by name. A new kind of tip needs a row in this table, or
// its registrations show nothing.
constexpr std::array<TipClass, 1> TIP_CLASSES{{
    {ToolTipItemScreen::CLASS_NAME, &makeTip<ToolTipItemScreen>},
}};

struct State {
    // Keyed by raw address, which does not keep the object alive; the map owns the registrations.
    std::map<const platform::DisplayObject*, std::unique_ptr<ToolTipRegistration>> tips;
    std::unique_ptr<BaseComponet> tip;
    std::string tipClass;
    std::optional<platform::Scheduler::TaskId> pending;
    // May outlive its registration when that is pruned, so it is compared by address and followed
    // only after registered has found it in tips.
    const ToolTipRegistration* pendingFor = nullptr;
    int last = 0;  // the time of the last show or leave
};

State& state() {
    static platform::SingletonSlot<State> slot;
    return slot.get([] { return std::make_unique<State>(); });
}

// Registrations whose object is gone are dropped before the registry is read, so that the
// address of a gone object never finds another object's registration.
void prune(State& s) {
    for (auto it = s.tips.begin(); it != s.tips.end();) {
        // Erasing here cancels no timer: a show waiting for the erased registration still comes
        // due, and registered then refuses it.
        it = it->second->targetGone() ? s.tips.erase(it) : std::next(it);
    }
}

// Searches by the registration's address, without reading through the pointer, so it may be given
// one that no longer exists.
bool registered(State& s, const ToolTipRegistration* registration) {
    prune(s);
    for (const auto& [target, held] : s.tips) {
        if (held.get() == registration) return true;
    }
    return false;
}

}  // namespace

ToolTipRegistration* ToolTipRegister::Register(const std::shared_ptr<platform::DisplayObject>& target,
                                               Placement placement, std::string_view tipClass,
                                               const std::shared_ptr<platform::DisplayObjectContainer>& container,
                                               Leave leave) {
    if (!target || !placement) return nullptr;
    // The earlier registration goes first, taking its listeners and any show waiting for it along;
    // otherwise both would answer the same pointer events.
    UnRegister(target.get());
    auto registration =
        std::make_unique<ToolTipRegistration>(target, std::move(placement), tipClass, container, std::move(leave));
    auto* made = registration.get();
    state().tips[target.get()] = std::move(registration);
    return made;
}

void ToolTipRegister::UnRegister(const platform::DisplayObject* target) {
    if (!target) return;
    State& s = state();
    prune(s);
    const auto it = s.tips.find(target);
    if (it == s.tips.end()) return;
    // Only a show waiting for this very registration is cancelled, and it must happen before the
    // erase. A tip already on the screen is not taken off here.
    if (s.pendingFor == it->second.get()) cancelPending();
    s.tips.erase(it);
}

void ToolTipRegister::RemoveToolTip() {
    takeTipOff();
    cancelPending();
}

BaseComponet* ToolTipRegister::toolTip() { return state().tip.get(); }

// The pointer stays valid only until the registration is dropped or replaced.
const ToolTipRegistration* ToolTipRegister::registrationOf(const platform::DisplayObject* target) {
    State& s = state();
    prune(s);
    const auto it = s.tips.find(target);
    return it == s.tips.end() ? nullptr : it->second.get();
}

std::size_t ToolTipRegister::count() {
    State& s = state();
    prune(s);
    return s.tips.size();
}

bool ToolTipRegister::showPending() { return state().pending.has_value(); }

void ToolTipRegister::entered(const ToolTipRegistration& registration, const platform::MouseEvent& event) {
    State& s = state();
    // With no tip made yet and the last show or leave at 5000, entering at 5080 shows at once (80
    // < 100), while entering at 5100 waits and shows at about 5600.
    if (s.tip || platform::getTimer() - s.last < LimitDelay) {
        show(registration, event);
        return;
    }
    cancelPending();
    s.pendingFor = &registration;
    s.pending = platform::setTimeout(
        [at = event, waiting = &registration] {
            State& now = state();
            if (now.pendingFor != waiting) return;
            // Cleared before show, so that the cancelPending inside it does not try to clear a
            // timer that has already fired.
            now.pending.reset();
            now.pendingFor = nullptr;
            if (registered(now, waiting)) show(*waiting, at);
        },
        ShowDelay);
}

void ToolTipRegister::left(const ToolTipRegistration& registration) {
    // The time is noted before the callback runs, so a tip entered from here on is measured
    // against this leave.
    state().last = platform::getTimer();
    RemoveToolTip();
    // The callback may drop the registration: it runs from a copy, and nothing follows it.
    const Leave leave = registration.leave();
    if (leave) leave();
}

void ToolTipRegister::show(const ToolTipRegistration& registration, const platform::MouseEvent& event) {
    State& s = state();
    // Takes the tip off its previous place and ends any waiting show, so a direct show is not
    // followed by a late one.
    RemoveToolTip();
    s.last = platform::getTimer();
    // The tip is rebuilt only when the class name differs; otherwise the same object is placed
    // again with whatever state it had.
    if (!s.tip || s.tipClass != registration.tipClass()) {
        if (s.tip) s.tip->destroy();
        s.tip.reset();
        s.tipClass.clear();
        for (const auto& tipClass : TIP_CLASSES) {
            if (tipClass.name == registration.tipClass()) s.tip = tipClass.make();
        }
        // An unknown class name leaves no tip at all, the previous one having been destroyed, so
        // the next entry is subject to the delay again.
        if (!s.tip) return;
        s.tipClass = registration.tipClass();
    }
    const std::shared_ptr<platform::Sprite> skin = s.tip->skin();
    skin->setX(event.stageX());
    skin->setY(event.stageY());
    // Taken before the placement runs, which may drop the registration.
    const auto container = registration.container();
    const Placement place = registration.placement();
    // The pointer position set above is only a starting point that the placement may change. The
    // tip joins the container afterwards, already in place; if the container is gone, it is not
    // put on.
    place(event, *s.tip);
    if (container && skin) container->addChild(skin);
}

void ToolTipRegister::cancelPending() {
    State& s = state();
    if (s.pending) platform::clearTimeout(*s.pending);
    s.pending.reset();
    s.pendingFor = nullptr;
}

void ToolTipRegister::takeTipOff() {
    State& s = state();
    // Only the skin is detached. The tip itself stays in State, which is why later entries skip
    // the delay.
    if (s.tip && s.tip->skin()) ObjectUtils::removeSelf(s.tip->skin().get());
}

}  // namespace kestoria
