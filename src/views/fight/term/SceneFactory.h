#pragma once

#include "models/fight/ActionVO.h"
#include "models/fight/ArmyVO.h"
#include "platform/core/Lifetime.h"
#include "platform/geom/Point.h"
#include "views/fight/term/FightScene.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace platform {
class DisplayObjectContainer;
class Event;
}  // namespace platform

namespace kestoria::term {

// Makes the lanes of a team battle in the host's container and starts them one after another:
// each next lane on the first arrival of an army on the lane before. A lane no army starts in
// is passed over in that order. Every battle ends: a lane that waits for a second army plays on
// alone once every other lane is over or waits too.
class SceneFactory : public platform::Lifetime {
public:
    using Points = std::vector<platform::Point>;

    explicit SceneFactory(std::shared_ptr<platform::DisplayObjectContainer> container);
    ~SceneFactory();
    SceneFactory(const SceneFactory&) = delete;
    SceneFactory& operator=(const SceneFactory&) = delete;

    // Lists by lane number. Existing lanes stay; every listed army gets its lane's points for its
    // side again.
    void createScenes(std::vector<ArmyVO::List>& armyLists, const std::vector<ActionVO::List>& actionLists,
                      const Points& attStarts, const Points& attFires, const Points& defStarts, const Points& defFires);
    void start();
    // Stops every lane for good: no clock, walk, push-back or delayed start runs afterwards.
    void destroy();

    [[nodiscard]] const std::vector<std::shared_ptr<FightScene>>& fightScenes() const { return fightScenes_; }

private:
    void startAt(std::size_t lane);
    void onFire(platform::Event& event);
    [[nodiscard]] bool nothingCanJoin(const FightScene& asking, bool othersOver) const;

    std::shared_ptr<platform::DisplayObjectContainer> container_;
    std::vector<std::shared_ptr<FightScene>> fightScenes_;
    std::size_t cursor_ = 0;
    FightScene* waitingOn_ = nullptr;
};

}  // namespace kestoria::term
