#include "views/main/UpgradeView.h"

#include "classes/CommandController.h"
#include "classes/GameApp.h"
#include "classes/ModelLocator.h"
#include "models/SystermProxy.h"
#include "models/protocol/BuidingProtocol.h"
#include "models/protocol/UIShowProtocol.h"
#include "platform/events/MouseEvent.h"
#include "platform/text/TextField.h"
#include "utils/FieldReader.h"
#include "utils/Language.h"
#include "views/component/IconButton.h"
#include "views/component/IconGroup.h"
#include "views/component/TextButton.h"

#include <string>

namespace kestoria {

namespace {

constexpr double BUTTON_GAP = 5;
constexpr std::string_view BARRACKS = "B13";

void send(std::uint32_t command1, std::uint32_t command2, platform::Value fields) {
    if (auto* app = GameApp::Instance()) app->commandController().SendCommand(command1, command2, fields);
}

}  // namespace

using platform::MouseEvent;

UpgradeView::UpgradeView() {
    setView(SKIN_CLASS);
    if (auto row = dis<platform::Sprite>("icon_group_mc")) group_ = std::make_unique<IconGroup>(std::move(row));
    if (auto close = dis<platform::Sprite>("closeBtn")) closeBtn_ = std::make_unique<IconButton>(std::move(close));
    addEventListener(MouseEvent::MOUSE_OVER, this, &UpgradeView::onOver);
    addEventListener(MouseEvent::MOUSE_OUT, this, &UpgradeView::onOut);
    listening_ = true;
}

UpgradeView::~UpgradeView() = default;

void UpgradeView::updata(const platform::Value& row) {
    row_ = row;
    const std::string id = FieldReader::toText(row_[0]);
    if (group_) {
        group_->removeAllItem();
        for (const UIShowProtocol* feature : ModelLocator::Instance().systerProxy().unlockedFeatures(id)) {
            group_->addItem(TextButton::getInstance(*feature), BUTTON_GAP);
        }
    }
    showDescription();
    send(203, 2, platform::Value::array({id}));
    if (id == BARRACKS) send(205, 8, platform::Value::array());
}

void UpgradeView::showDescription() {
    const BuidingProtocol* building = BuidingProtocol::getByBuildingId(FieldReader::toText(row_[0]));
    Language::setTxtByLanID(dis<platform::TextField>("info_txt").get(), building ? building->infoId() : "");
}

const TextButton* UpgradeView::buttonAt(const MouseEvent& event) const {
    if (!group_) return nullptr;
    for (const auto& item : group_->items()) {
        if (item.object.get() == event.target()) return dynamic_cast<const TextButton*>(item.widget.get());
    }
    return nullptr;
}

void UpgradeView::onClick(MouseEvent& event) {
    if (closeBtn_ && event.target() == closeBtn_->skin().get()) {
        hide();
        return;
    }
    const TextButton* button = buttonAt(event);
    if (!button) return;
    const std::string name = button->skin()->name();
    if (name == UIShowProtocol::MOBILIZE.iconName()) {
        mobilize();
        return;
    }
    hide();
    UIShowProtocol::onClickBtnFun(name);
}

void UpgradeView::mobilize() {
    // Seconds until the next free soldiers: one second or less left counts as over, and so does
    // a state not known yet (the server's reply decides).
    const double left = (ModelLocator::Instance().systerProxy().CDSoldiers - GameApp::ServerTime()) / 1000;
    if (left > 1) return;
    send(205, 4, platform::Value::array());
    hide();
}

void UpgradeView::onOver(MouseEvent& event) {
    if (const TextButton* button = buttonAt(event)) UIShowProtocol::onOverBtnFun(button->skin()->name(), *this);
}

void UpgradeView::onOut(MouseEvent& event) {
    if (buttonAt(event)) showDescription();
}

void UpgradeView::destroy() {
    if (listening_) {
        removeEventListener(MouseEvent::MOUSE_OVER, this, &UpgradeView::onOver);
        removeEventListener(MouseEvent::MOUSE_OUT, this, &UpgradeView::onOut);
        listening_ = false;
    }
    if (group_) group_->destroy();
    group_.reset();
    if (closeBtn_) closeBtn_->destroy();
    closeBtn_.reset();
    BaseView::destroy();
}

}  // namespace kestoria
