#include "views/area/OccupiedCard.h"

#include "classes/GameApp.h"
#include "classes/ModelLocator.h"
#include "models/PlayerProxy.h"
#include "models/protocol/UIShowProtocol.h"
#include "platform/text/HtmlEntities.h"
#include "platform/text/TextField.h"
#include "utils/FieldReader.h"
#include "utils/Language.h"
#include "utils/TimeChange.h"
#include "utils/TimerController.h"
#include "views/component/IconGroup.h"
#include "views/component/TextButton.h"

#include <cmath>

namespace kestoria {

namespace {

constexpr std::string_view PRODUCTION = "2012,15008";
constexpr std::string_view TIME_LEFT = "2012,15009";
constexpr std::string_view OCCUPIER = "2012,15113";

}  // namespace

OccupiedCard::OccupiedCard(std::string_view skin, Columns columns, double gap)
    : ItemSceen(skin), columns_(columns), gap_(gap) {}

OccupiedCard::~OccupiedCard() = default;

std::string OccupiedCard::id() const { return FieldReader::toText(row_[columns_.id]); }

void OccupiedCard::show(const platform::Value& row) {
    row_ = row;
    const std::string occupier = FieldReader::toText(row_[columns_.occupier]);
    setText(dis<platform::TextField>("s_production").get(),
            Language::getLanguage(PRODUCTION, {row_[columns_.production]}));
    setText(dis<platform::TextField>("s_occupier").get(),
            Language::getLanguage(OCCUPIER, {occupier.empty() ? std::string()
                                                              : platform::HtmlEntities::escape(occupier) + "  Lv." +
                                                                    FieldReader::toText(row_[columns_.level])}));
    stopCountdown();
    seconds_ = (FieldReader::number(row_[columns_.end]) - GameApp::ServerTime()) / 1000;
    showTime(seconds_ > 1);
    if (seconds_ > 1) {
        ticking_ = true;
        TimerController::getInstance().addTimerHandler(this, &OccupiedCard::onTick);
    }
    if (!iconGroup_) return;
    iconGroup_->removeAllItem();
    const bool own = occupier == ModelLocator::Instance().playerProxy().Nickname;
    iconGroup_->addItem(TextButton::getInstance(own ? UIShowProtocol::BTN_Abandon : UIShowProtocol::BTN_Occupy), gap_);
}

void OccupiedCard::showTime(bool left) {
    const std::string value =
        left ? TimeChange::instance().changTimerToShowHour(std::floor(seconds_)) : std::string();
    setChildText("s_time", Language::getLanguage(TIME_LEFT, {value}));
}

void OccupiedCard::onTick() {
    seconds_ -= 1;
    if (seconds_ < 0) {
        stopCountdown();
        showTime(false);
        return;
    }
    showTime(true);
}

void OccupiedCard::stopCountdown() {
    if (!ticking_) return;
    ticking_ = false;
    TimerController::getInstance().removeTimerHander(this, &OccupiedCard::onTick);
}

void OccupiedCard::destroy() {
    stopCountdown();
    ItemSceen::destroy();
}

}  // namespace kestoria
