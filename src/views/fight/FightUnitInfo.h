#pragma once

#include "views/component/BaseComponet.h"

#include <memory>

namespace kestoria {

struct FightUnit;

// The panel that tells about the unit under the pointer: name, level, troops of full troops,
// morale, a troop bar and a morale bar (163 px when full) and the face of its hero (a stand-in
// face when it has none). It lets the pointer through, so it never takes the pointer off the unit.
class FightUnitInfo final : public BaseComponet {
public:
    static constexpr std::string_view CLASS_NAME = "ui_fight_normal_info";
    static constexpr double BAR_WIDTH = 163;
    static constexpr double FACE_SIZE = 54;
    static constexpr double FACE_AT = 27;
    static constexpr std::string_view NO_FACE = "4009,0020";

    explicit FightUnitInfo(std::shared_ptr<platform::Sprite> skin);

    void show(const FightUnit& unit);
};

}  // namespace kestoria
