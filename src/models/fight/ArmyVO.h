#pragma once

#include "models/fight/UnitVO.h"
#include "platform/core/Value.h"
#include "platform/geom/Point.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestoria {

// One army of a team battle, or one player of a war waiting room's side lists. Made from an
// army row of the 202/29 record (id, name and face strictly as texts, then the unit table), or
// empty for the waiting room, which sets the plain members itself. Lists share their armies
// (ArmyVO::List), since the playback writes the lane and the points into the records it shows.
class ArmyVO {
public:
    using List = std::vector<std::shared_ptr<ArmyVO>>;
    using Units = std::vector<std::shared_ptr<const UnitVO>>;

    ArmyVO() = default;
    // Units whose seat lies outside the group of nine are left out.
    explicit ArmyVO(const platform::Value& row);

    // Attacking armies have ids holding a capital "A" anywhere.
    [[nodiscard]] static bool isAttackingId(std::string_view id) { return id.find('A') != std::string_view::npos; }

    std::string Id;
    std::string name;  // the army's or the player's name
    bool isAtt = false;
    // The lane the army is on during playback, as the lane building leaves it; none before.
    std::optional<std::string> sceneId;
    // Waiting room only: an inspiration update waits to be shown, and the two inspiration
    // levels (-1 none).
    bool isInspire = false;
    std::int32_t attInspire = -1;
    std::int32_t defInspire = -1;

    [[nodiscard]] const std::string& faceId() const { return faceId_; }
    [[nodiscard]] const Units& units() const { return units_; }
    // The army's start and fighting positions on its lane; none until setPoints.
    [[nodiscard]] const std::optional<platform::Point>& startPoint() const { return startPoint_; }
    [[nodiscard]] const std::optional<platform::Point>& firePoint() const { return firePoint_; }
    void setPoints(platform::Point start, platform::Point fire);

private:
    std::string faceId_;
    Units units_;
    std::optional<platform::Point> startPoint_;
    std::optional<platform::Point> firePoint_;
};

}  // namespace kestoria
