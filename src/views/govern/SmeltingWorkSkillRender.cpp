/*
 * Shows a skill row as the label of one button on a skin it is given. The base holds the row;
 * showData() writes its name on the button, or clears the item when there is no row.
 */
#include "views/govern/SmeltingWorkSkillRender.h"

#include "utils/FieldReader.h"
#include "views/component/TextButton.h"

namespace kestoria {

namespace {

constexpr std::size_t NAME = 1;

}  // namespace

SmeltingWorkSkillRender::SmeltingWorkSkillRender(std::shared_ptr<platform::Sprite> skin)
    : ItemRender(std::move(skin)) {
    // Named with its class because a virtual call made in a constructor does not reach a derived
    // override.
    SmeltingWorkSkillRender::init();
}

SmeltingWorkSkillRender::~SmeltingWorkSkillRender() = default;

void SmeltingWorkSkillRender::init() { _skillBtn = TextButton::labelled(childOf<platform::Sprite>("skillBtn")); }

void SmeltingWorkSkillRender::showData() {
    if (!_data.value().isArray()) {
        clear();
        return;
    }
    if (!skin()) return;
    skin()->setVisible(true);
    if (_skillBtn) _skillBtn->setLabel(FieldReader::toText(_data.value()[NAME]));
}

// Only records the state; nothing on the skin changes with it.
void SmeltingWorkSkillRender::setSelected(bool on) { _selected = on; }

void SmeltingWorkSkillRender::destroy() {
    if (_skillBtn) _skillBtn->destroy();
    _skillBtn.reset();
    ItemRender::destroy();
}

}  // namespace kestoria
