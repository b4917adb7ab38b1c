#pragma once

#include "platform/controls/ListCell.h"
#include "views/mission/TaskRowParts.h"

#include <memory>
#include <string_view>

namespace kestoria {

class TaskPanel;

// The short row of a quest list, the list's cell: it shows its own skin while closed and puts
// its full panel in its place while the list has it open, refilling the panel from the record
// it holds each time the list opens or closes it.
class MissionRenderer : public platform::ListCell {
public:
    static constexpr std::string_view SKIN = "mission.MissionItemRendererMc";

    ~MissionRenderer() override;

    void setData(const platform::ListItem& item) override;
    void setSelected(bool on) override;
    [[nodiscard]] const std::shared_ptr<TaskPanel>& panel() const { return panel_; }

protected:
    MissionRenderer(const TaskRowParts::Kind& kind, std::shared_ptr<TaskPanel> panel);

private:
    void drawOpenState();

    std::shared_ptr<platform::Sprite> skin_;
    std::unique_ptr<TaskRowParts> parts_;
    std::shared_ptr<TaskPanel> panel_;
};

}  // namespace kestoria
