/*
 * Switches one list cell between its short skin and its full panel. New data and a changed
 * selection both end in drawOpenState, which reads the cell's record and selection again.
 */
#include "views/mission/MissionRenderer.h"

#include "utils/ObjectUtils.h"
#include "views/mission/TaskInfo.h"
#include "views/mission/TaskPanel.h"

namespace kestoria {

MissionRenderer::MissionRenderer(const TaskRowParts::Kind& kind, std::shared_ptr<TaskPanel> panel)
    : panel_(std::move(panel)) {
    skin_ = std::dynamic_pointer_cast<platform::Sprite>(ObjectUtils::GetInstanceByClassName(SKIN));
    if (skin_) {
        skin_->setName("row");
        addChild(skin_);
    }
    if (panel_) panel_->setName("panel");
    parts_ = std::make_unique<TaskRowParts>(kind, skin_);
}

MissionRenderer::~MissionRenderer() {
    parts_->destroy();
    if (panel_) panel_->destroy();
}

void MissionRenderer::setData(const platform::ListItem& item) {
    // The base call comes first because drawOpenState reads the record back through data().
    ListCell::setData(item);
    parts_->draw(item.record<TaskInfo>());
    drawOpenState();
}

void MissionRenderer::setSelected(bool on) {
    ListCell::setSelected(on);
    drawOpenState();
}

void MissionRenderer::drawOpenState() {
    // Without a panel the row never counts as open, so its short skin stays visible.
    const bool open = selected() && panel_;
    if (skin_) skin_->setVisible(!open);
    if (!panel_) return;
    panel_->showTask(data().record<TaskInfo>());
    // The parent tests keep a repeated call from adding or removing the panel twice.
    if (open && panel_->parent() != this) addChild(panel_);
    if (!open && panel_->parent() == this) removeChild(panel_.get());
}

}  // namespace kestoria
