/*
 * Shows the player's rank, the next rank and the merit donation, and sends the requests for salary
 * and donation. callData asks for the panel, and its reply, kept in CollectionProxy, is drawn in
 * full by refreshPanel. A successful draw or donation does not patch the texts but asks for the
 * panel again, so the reply stays the one source of what is shown. isGet_ and getWWCount_ carry
 * values from the last drawn panel to the later tap and donation handlers.
 */
#include "views/army/RankUpView.h"

#include "classes/GameDefine.h"
#include "classes/ModelLocator.h"
#include "models/CollectionProxy.h"
#include "models/PlayerProxy.h"
#include "models/protocol/IconProtocol.h"
#include "net/CommandCodes.h"
#include "platform/text/TextField.h"
#include "utils/BitmapUtils.h"
#include "utils/FieldReader.h"
#include "utils/Language.h"
#include "views/component/IconSeat.h"
#include "views/component/SmallIconSeat.h"
#include "views/component/TextButton.h"
#include "views/tip/SimpleAlertTip.h"

#include <array>
#include <utility>

namespace kestoria {

using namespace CommandCodes;

namespace {

using platform::Value;

// Positions of the rank panel reply.
constexpr std::size_t CURRENT_POSITION = 2;
constexpr std::size_t CURRENT_WW = 3;
constexpr std::size_t CURRENT_GET = 4;
constexpr std::size_t IS_GET = 5;
constexpr std::size_t NEXT_POSITION = 6;
constexpr std::size_t NEXT_NEED_WW = 7;
constexpr std::size_t NEXT_POSITION_GET = 8;
constexpr std::size_t GET_HERO = 9;
constexpr std::size_t HERO_FACE = 10;
// The donation's cost and gain are the reply's last two fields, after the flag and the text.
constexpr std::size_t DONATION_FIELDS = 2;
// The flag at 0 and the text at 1; update() shows the latter when the reply is a refusal.
constexpr std::size_t HEAD_FIELDS = 2;

constexpr std::string_view DONATED_TEXT = "2012,10013";

// The static captions.
constexpr std::array<std::pair<std::string_view, std::string_view>, 16> CAPTIONS{{
    {"ScurMilitaryRankTxt", "2012,10016"},
    {"SrequirePrestigeTxt", "2012,10017"},
    {"SnextSlavyTxt", "2012,10018"},
    {"SmeritsDouationTxt", "2012,10019"},
    {"SdonaneTxt", "2012,10020"},
    {"StoGetTxt", "2012,10021"},
    {"SnextMilitaryRankTxt", "2012,10022"},
    {"SnextRequiredPrestigeTxt", "2012,10017"},
    {"SnextRankSalaryTxt", "2012,10023"},
    {"SattinadleHeroTxt", "2012,10024"},
    {"SunitsTxt", "2012,10025"},
    {"Stactic", "2012,10026"},
    {"SstrengthTxt", "2012,10027"},
    {"SwisdomTxt", "2012,10028"},
    {"SintelligenceTxt", "2012,10029"},
    {"ScurrentGetTxt", "2012,10051"},
}};

// The next rank's texts and their fields; all empty at the top rank.
constexpr std::array<std::pair<std::string_view, std::size_t>, 3> NEXT_RANK{{
    {"nextNameTxt", NEXT_POSITION},
    {"nextNeedWTxt", NEXT_NEED_WW},
    {"nextGetTxt", NEXT_POSITION_GET},
}};

// The granted hero's texts and their fields; all empty when no hero is granted.
constexpr std::array<std::pair<std::string_view, std::size_t>, 6> HERO{{
    {"nextHeroGetTxt", GET_HERO},
    {"Ttxt", 12},
    {"Ztxt", 13},
    {"Ytxt", 14},
    {"tacticTxt", 15},
    {"UintTxt", 17},
}};

std::unique_ptr<SmallIconSeat> iconSeat(std::shared_ptr<platform::Sprite> skin, const IconProtocol& icon) {
    // A missing child gives a null seat, which destroy() skips.
    if (!skin) return nullptr;
    auto seat = std::make_unique<SmallIconSeat>(std::move(skin));
    seat->addIcon(&icon);
    return seat;
}

CollectionProxy& collection() { return ModelLocator::Instance().collectionProxy(); }

}  // namespace

RankUpView::RankUpView() {
    setView(SKIN);
    getMoneyBtn_ = TextButton::labelled(dis<platform::Sprite>("getMoneyBtn"), "2012,10014");
    contributeBtn_ = TextButton::labelled(dis<platform::Sprite>("contributeBtn"), "2012,10015");
    if (getMoneyBtn_) getMoneyBtn_->onTap([this] {
        // isGet_ comes from the last drawn panel, so a salary already drawn is not asked for
        // again.
        if (isGet_) return;
        // Turned off before the request goes out, so a second tap does not send it twice;
        // drawSalayUpdate turns it on again.
        getMoneyBtn_->setEnabled(false);
        request(Military::FAMILY, Military::DRAW_SALARY);
    });
    if (contributeBtn_) contributeBtn_->onTap([] { request(Military::FAMILY, Military::DONATE); });
    heroSeat_ = IconSeat::on(dis<platform::Sprite>("heroSeat"));
    meritIcon_ = iconSeat(dis<platform::Sprite>("meritIcon"), IconProtocol::ICON_S021);
    prestigeIcon_ = iconSeat(dis<platform::Sprite>("prestigeIcon"), IconProtocol::ICON_S022);
    for (const auto& [field, id] : CAPTIONS) Language::setTxtByLanID(dis<platform::TextField>(field).get(), id);
    listen(GameDefine::EVENT_COLLECTION_UPGRADEUPDATE, &RankUpView::update);
    listen(GameDefine::EVENT_COLLECTION_DRAWSLARYBACK, &RankUpView::drawSalayUpdate);
    listen(GameDefine::EVENT_COLLECTION_CONTRIBUTEBACK, &RankUpView::contributeIndustryUpdate);
}

// Defined in the source file, where the component classes held by the view are included.
RankUpView::~RankUpView() = default;

void RankUpView::callData() { request(Military::FAMILY, Military::RANK_PANEL); }

// A refusal says why in the box and leaves the panel as it was.
void RankUpView::update() {
    const Value& reply = collection().upgradeInfo;
    if (!FieldReader::succeeded(reply)) {
        SimpleAlertTip::showMsg(FieldReader::toText(reply[1]));
        return;
    }
    refreshPanel();
}

void RankUpView::refreshPanel() {
    const Value& r = collection().upgradeInfo;
    const auto showField = [&](std::string_view field, std::size_t position) {
        // Each value is turned into text by FieldReader, so numbers and strings in the reply are
        // shown in the same way.
        setChildText(field, FieldReader::toText(r[position]));
    };
    showField("currentWorkTxt", CURRENT_POSITION);
    showField("currentWtxt", CURRENT_WW);
    showField("currentGetTxt", CURRENT_GET);

    // Counted from the end whatever the reply's length; a reply too short to hold both reads 0.
    Value cost(0);
    Value gain(0);
    // At least four fields are needed, so that the flag and the text are not taken for cost and
    // gain. With 20 fields the cost is r[18] and the gain r[19]; with 3 both stay 0.
    if (r.size() >= HEAD_FIELDS + DONATION_FIELDS) {
        cost = r[r.size() - 2];
        gain = r[r.size() - 1];
    }
    // Kept for the message in contributeIndustryUpdate, which tells the gain shown before the
    // donation.
    getWWCount_ = FieldReader::toText(gain);
    setChildText("detailTxt", FieldReader::toText(cost));
    setChildText("prestigTxt", getWWCount_);

    // An empty name for the next rank marks the top rank; the need and the salary are then blanked
    // too, whatever their fields hold.
    const bool topRank = FieldReader::toText(r[NEXT_POSITION]).empty();
    for (const auto& [field, position] : NEXT_RANK) setChildText(field,
                                                                 topRank ? "" : FieldReader::toText(r[position]));

    // The hero's name decides for the whole block: without it the six texts are emptied and the
    // portrait is removed, so nothing stays from an earlier panel.
    const bool granted = !FieldReader::toText(r[GET_HERO]).empty();
    for (const auto& [field, position] : HERO) setChildText(field, granted ? FieldReader::toText(r[position]) : "");
    if (heroSeat_) heroSeat_->addDis(granted ? BitmapUtils::getHeroface(FieldReader::toText(r[HERO_FACE])) : nullptr);

    isGet_ = FieldReader::isTruthy(r[IS_GET]);
    // A salary of 0 keeps the button off even when nothing was drawn; 500 not yet drawn turns it
    // on.
    if (getMoneyBtn_) getMoneyBtn_->setEnabled(!isGet_ && FieldReader::toWhole(r[CURRENT_GET]) > 0);
    // Strictly more merits than the cost: the same amount is not enough.
    const double credit = ModelLocator::Instance().playerProxy().Credit;
    // With a cost of 100, a credit of 100 leaves the button off and 101 turns it on.
    if (contributeBtn_) contributeBtn_->setEnabled(credit > FieldReader::number(cost));
}

// Also heard after a world farm's harvest: the button comes back, and a drawn salary asks for
// the panel, whose redraw settles the button.
void RankUpView::drawSalayUpdate() {
    // Done for a refusal as well, because the tap had turned the button off and no new panel would
    // follow to turn it on.
    if (getMoneyBtn_) getMoneyBtn_->setEnabled(true);
    if (FieldReader::succeeded(collection().drawSalary)) request(Military::FAMILY, Military::RANK_PANEL);
}

void RankUpView::contributeIndustryUpdate() {
    const Value& reply = collection().contributeJg;
    if (!FieldReader::succeeded(reply)) {
        // A refusal asks for no new panel, so the texts and buttons stay as they were.
        SimpleAlertTip::showMsg(FieldReader::toText(reply[1]));
        return;
    }
    // A gain of 50 puts "+50" after the text. The message is built before the new panel is asked
    // for, since drawing that panel replaces getWWCount_.
    SimpleAlertTip::showMsg(Language::getLanguage(DONATED_TEXT) + "+" + getWWCount_);
    request(Military::FAMILY, Military::RANK_PANEL);
}

void RankUpView::destroy() {
    // The loop runs over the addresses of the members, so each one is destroyed and also left null
    // for the checks in the other methods.
    for (auto* button : {&getMoneyBtn_, &contributeBtn_}) {
        if (*button) (*button)->destroy();
        button->reset();
    }
    for (auto* seat : {&meritIcon_, &prestigeIcon_}) {
        if (*seat) (*seat)->destroy();
        seat->reset();
    }
    if (heroSeat_) heroSeat_->destroy();
    heroSeat_.reset();
    // The base goes last, after the components built on the view's children have been released.
    BaseView::destroy();
}

}  // namespace kestoria
