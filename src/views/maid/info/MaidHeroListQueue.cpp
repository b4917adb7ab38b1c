/*
 * Pairs replies with askers purely by order: ask() adds to the back, and each success or failure
 * event takes one off the front. The events carry no asker, so a 303/6 sent without ask() would
 * shift every later pairing by one.
 */
#include "views/maid/info/MaidHeroListQueue.h"

#include "classes/GameApp.h"
#include "classes/GameDefine.h"
#include "net/CommandCodes.h"
#include "platform/core/SingletonSlot.h"
#include "views/base/ScreenKit.h"

namespace kestoria {

using namespace CommandCodes;

MaidHeroListQueue& MaidHeroListQueue::instance() {
    static platform::SingletonSlot<MaidHeroListQueue> slot;
    return slot.get([] { return std::unique_ptr<MaidHeroListQueue>(new MaidHeroListQueue()); });
}

MaidHeroListQueue::MaidHeroListQueue() {
    if (auto* app = GameApp::Instance()) {
        app->addEventListener(GameDefine::EVENT_MAID_GET_HERO_DATA_SUCESSES, this, &MaidHeroListQueue::onList);
        app->addEventListener(GameDefine::EVENT_MAID_GET_HERO_DATA_FAILED, this, &MaidHeroListQueue::onFailed);
    }
}

void MaidHeroListQueue::ask(std::int32_t kind, std::weak_ptr<void> alive, std::function<void()> onList) {
    if (!GameApp::Instance()) return;
    waiting_.push_back({std::move(alive), std::move(onList)});
    ScreenKit::request(Maid::FAMILY, Maid::HEROES, platform::Value::array({kind}));
}

void MaidHeroListQueue::onList() {
    if (waiting_.empty()) return;
    // The asker leaves the queue before its callback runs, so a callback that calls ask() again
    // finds the queue already in step.
    const Asker asker = std::move(waiting_.front());
    waiting_.pop_front();
    if (!asker.alive.expired() && asker.onList) asker.onList();
}

void MaidHeroListQueue::onFailed() {
    if (!waiting_.empty()) waiting_.pop_front();
}

}  // namespace kestoria
