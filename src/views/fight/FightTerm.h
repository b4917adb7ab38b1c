#pragma once

#include "views/base/BaseView.h"

#include <string>

namespace kestoria {

// The team-battle screen at level one: with `waiting` the waiting room of the region war
// ("area") or the farm war ("food"), without it the playback of the team battle's record. Back
// (`button_close`) leads to the city after a war, else to the head-up display and the conquest
// map.
class FightTerm : public BaseView {
public:
    static constexpr std::string_view SKIN_CLASS = "fightTerm.FightTermMC";

    explicit FightTerm(bool waiting = false, std::string kind = "area");

    [[nodiscard]] bool waiting() const { return waiting_; }
    [[nodiscard]] const std::string& kind() const { return kind_; }

protected:
    void onClick(platform::MouseEvent& event) override;

private:
    bool waiting_;
    std::string kind_;
};

}  // namespace kestoria
