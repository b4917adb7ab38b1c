/*
 * Builds one FightScene per army list and starts them in turn. start() enters startAt(), which
 * leaves waitingOn_ on the first lane that has armies; that lane's Fire event reaches onFire(),
 * which moves on to the next. The same pointer tells nothingCanJoin() whether a lane is still to
 * start.
 */
#include "views/fight/term/SceneFactory.h"

#include "platform/display/DisplayObjectContainer.h"
#include "views/fight/term/SceneEvent.h"

#include <string>

namespace kestoria::term {

SceneFactory::SceneFactory(std::shared_ptr<platform::DisplayObjectContainer> container)
    : container_(std::move(container)) {}

SceneFactory::~SceneFactory() { destroy(); }

void SceneFactory::createScenes(std::vector<ArmyVO::List>& armyLists, const std::vector<ActionVO::List>& actionLists,
                                const Points& attStarts, const Points& attFires, const Points& defStarts,
                                const Points& defFires) {
    for (std::size_t i = 0; i < armyLists.size(); ++i) {
        if (i >= fightScenes_.size()) {
            // The scene keeps a pointer to armyLists[i], so the vector must outlive the scenes and
            // must not reallocate.
            auto scene = std::make_shared<FightScene>(std::to_string(i), armyLists[i],
                                                      i < actionLists.size() ? actionLists[i] : ActionVO::List{},
                                                      container_);
            scene->addEventListener(SceneEvent::Fire, this, &SceneFactory::onFire);
            // The callback holds a raw pointer because the scene stores it: a shared pointer to
            // itself would keep the scene alive for good.
            scene->setPlayAlone([this, lane = scene.get()](bool othersOver) { return nothingCanJoin(*lane, othersOver); });
            fightScenes_.push_back(std::move(scene));
        }
        for (const auto& army : armyLists[i]) {
            if (!army) continue;
            const auto& starts = army->isAtt ? attStarts : defStarts;
            const auto& fires = army->isAtt ? attFires : defFires;
            if (i < starts.size() && i < fires.size()) army->setPoints(starts[i], fires[i]);
        }
    }
}

void SceneFactory::start() {
    cursor_ = 0;
    startAt(cursor_);
}

void SceneFactory::startAt(std::size_t lane) {
    waitingOn_ = nullptr;
    for (cursor_ = lane; cursor_ < fightScenes_.size(); ++cursor_) {
        auto& scene = *fightScenes_[cursor_];
        scene.start();
        // An empty lane brings no arrival to wait for. With lane 1 of 0 to 2 empty, the arrival on
        // lane 0 starts lanes 1 and 2, and the wait moves to lane 2.
        if (!scene.armyVOs().empty()) {
            waitingOn_ = &scene;
            return;
        }
    }
}

void SceneFactory::onFire(platform::Event& event) {
    // Later arrivals on a lane already passed must not start another one.
    if (waitingOn_ == nullptr || event.target() != waitingOn_) return;
    startAt(cursor_ + 1);
}

bool SceneFactory::nothingCanJoin(const FightScene& asking, bool othersOver) const {
    if (waitingOn_ != nullptr) return false;  // a lane is still to start
    for (const auto& scene : fightScenes_) {
        if (scene.get() != &asking && !scene->isOver() && (othersOver || !scene->isHeld())) return false;
    }
    return true;
}

void SceneFactory::destroy() {
    for (const auto& scene : fightScenes_) scene->destroy();
    waitingOn_ = nullptr;
}

}  // namespace kestoria::term
