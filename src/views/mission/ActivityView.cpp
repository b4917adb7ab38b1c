/*
 * Shows the current event: its texts, the player's score and rank, the time left and the button
 * that claims the reward. The constructor hooks up the app events and then asks for the data;
 * onData() redraws everything from SystermProxy's actionInfo on each reply. The claim button
 * follows that data, so after a tap it stays disabled until a later reply allows it.
 */
#include "views/mission/ActivityView.h"

#include "classes/GameDefine.h"
#include "classes/ModelLocator.h"
#include "models/SystermProxy.h"
#include "models/protocol/IconProtocol.h"
#include "net/CommandCodes.h"
#include "platform/text/TextField.h"
#include "utils/CodeName.h"
#include "utils/FieldReader.h"
#include "utils/Language.h"
#include "utils/ObjectUtils.h"
#include "utils/TimeChange.h"
#include "views/component/IconSeat.h"
#include "views/component/SmallIconSeat.h"
#include "views/component/TextButton.h"
#include "views/tip/TipsAlert.h"

#include <array>
#include <string>
#include <utility>

namespace kestoria {

using namespace CommandCodes;

namespace {

using D = GameDefine;
using R = FieldReader;
using platform::Value;

// The rank value that stands for no rank; a text is shown in its place.
constexpr int NOT_RANKED = -1;

constexpr std::array<std::pair<std::string_view, std::string_view>, 6> CAPTIONS{{
    {"SeventDesTxt", "2012,05001"},
    {"SeventProgressTxt", "2012,05002"},
    {"SmaxScoreTxt", "2012,05003"},
    {"SyouScoreTxt", "2012,05004"},
    {"SrankTxt", "2012,05005"},
    {"SrewardTxt", "2012,05006"},
}};

// The fields of actionInfo shown as they come, by index.
constexpr std::array<std::pair<std::string_view, std::size_t>, 5> FIELDS{{
    {"txt_name", 1},
    {"txt_des", 2},
    {"txt_max_score", 3},
    {"txt_curr_score", 5},
    {"txt_reward", 7},
}};

}  // namespace

ActivityView::ActivityView() {
    setView(SKIN);
    if (auto seat = dis<platform::Sprite>("icon_seat")) picture_ = std::make_unique<IconSeat>(std::move(seat));
    if (auto seat = dis<platform::Sprite>("rubyIcon")) rewardIcon_ = std::make_unique<SmallIconSeat>(std::move(seat));
    if (auto btn = dis<platform::Sprite>("BtnReward")) {
        claim_ = std::make_unique<TextButton>(std::move(btn));
        claim_->setLabel(Language::getLanguage("2012,05017"));
        claim_->setEnabled(false);
        claim_->onTap([this] {
            // Disabled before the request goes out, so a second tap cannot send another claim
            // while the first is under way.
            claim_->setEnabled(false);
            request(Collection::FAMILY, Collection::CLAIM_EVENT);
        });
    }
    for (const auto& [child, id] : CAPTIONS) Language::setTxtByLanID(dis<platform::TextField>(child).get(), id);
    // Both listeners are in place before the request below, so its answer is not missed.
    listen(D::EVENT_GET_ACTION_DATA_SUCESS, &ActivityView::onData);
    listen(D::EVENT_GET_ACTION_REWARD_SUCESS, &ActivityView::onRewarded);
    request(Collection::FAMILY, Collection::EVENT_DATA);
}

ActivityView::~ActivityView() = default;

// Besides the plain FIELDS, the positions read are 0 for the picture, 4 for the moment the
// countdown runs to, 6 for the rank and 8 for whether the reward can be claimed.
void ActivityView::onData() {
    const Value info = ModelLocator::Instance().systerProxy().actionInfo;
    if (picture_) {
        const auto make = ObjectUtils::GetClassByClassName(CodeName::of(PICTURE, R::toText(info[0])));
        // The class lookup can come back empty; the seat then gets null instead of a call through
        // an empty factory.
        picture_->addDis(make ? make() : nullptr);
    }
    for (const auto& [child, index] : FIELDS) {
        Language::setTxtByValue(dis<platform::TextField>(child).get(), R::toText(info[index]));
    }
    secondsLeft_.startUntil(R::number(info[4]));
    const Value rank = info[6];
    // A rank of 12 is shown as "12", a rank of -1 as the text 2012,05023.
    Language::setTxtByValue(dis<platform::TextField>("txt_curr_top").get(),
                            R::toWhole(rank) == NOT_RANKED ? Language::getLanguage("2012,05023") : R::toText(rank));
    if (rewardIcon_) rewardIcon_->addIcon(&IconProtocol::ICON_S018);
    if (claim_) claim_->setEnabled(R::isTrue(info[8]));
}

// Only shows the tip, placed on this view; the fields and the claim button wait for the next
// onData(). shared_from_this() needs the view to be owned by a shared_ptr.
void ActivityView::onRewarded() {
    TipsAlert::instance().settipsTxt(Language::getLanguage("2012,06022"),
                                     std::static_pointer_cast<platform::DisplayObjectContainer>(shared_from_this()));
}

// Asks for the data again, and the reply goes through onData(), which sets the countdown anew.
void ActivityView::onTimeUp() { request(Collection::FAMILY, Collection::EVENT_DATA); }

void ActivityView::showTime(double seconds) {
    Language::setTxtByValue(dis<platform::TextField>("txt_time").get(),
                            TimeChange::instance().changTimerToShowDay(seconds));
}

void ActivityView::destroy() {
    if (claim_) claim_->destroy();
    if (picture_) picture_->destroy();
    if (rewardIcon_) rewardIcon_->destroy();
    // onData() tests these pointers, so once they are null it leaves the parts alone.
    claim_.reset();
    picture_.reset();
    rewardIcon_.reset();
    BaseView::destroy();
}

}  // namespace kestoria
