/*
 * Shows the notice board and carries out its three actions: claiming today's reward, opening the
 * benefit offer and closing. The constructor binds widgets to named parts of the skin, subscribes
 * to the board events and then requests the data; each reply reaches onData, which redraws
 * everything from one indexed array. Claims and purchases do not alter the view directly: their
 * success events only ask for the board again, so what is shown follows the server's reply.
 * Purchases themselves are handled by the AnnouncementFuli pop-up, which is given the same proxy.
 */
#include "views/announcement/AnnouncementView.h"

#include "classes/GameDefine.h"
#include "classes/ModelLocator.h"
#include "models/AnnouncementProxy.h"
#include "models/protocol/CodeMatchIconUtils.h"
#include "models/protocol/IconProtocol.h"
#include "net/CommandCodes.h"
#include "platform/events/MouseEvent.h"
#include "platform/text/TextField.h"
#include "utils/CodeName.h"
#include "utils/FieldReader.h"
#include "utils/Language.h"
#include "utils/ObjectUtils.h"
#include "views/announcement/AnnouncementFuli.h"
#include "views/component/IconButton.h"
#include "views/component/IconSeat.h"
#include "views/component/TextButton.h"
#include "views/tip/SimpleAlertTip.h"

#include <array>
#include <string>
#include <utility>

namespace kestoria {

using namespace CommandCodes;

namespace {

using D = GameDefine;
using R = FieldReader;
using platform::Value;

// The price shows in gold only for this benefit item; any other shows it in rubies.
constexpr std::string_view GOLD_PRICED = "1001,0003";

// Dotted paths lead into the item panels, as in "item1.SclaimTxt". Today's and tomorrow's panels
// share one caption id.
constexpr std::array<std::pair<std::string_view, std::string_view>, 6> CAPTIONS{{
    {"SLoginBonusTxt", "2012,19001"},
    {"SloginTomorrowTxt", "2012,19002"},
    {"SloginBenefitTxt", "2012,19003"},
    {"item1.SclaimTxt", "2012,05017"},
    {"item2.SclaimTxt", "2012,05017"},
    {"item3.SpriceTxt", "2012,19005"},
}};

// A child by a dotted path of names.
std::shared_ptr<platform::DisplayObject> childAt(const std::shared_ptr<platform::DisplayObject>& root, std::string_view path) {
    std::shared_ptr<platform::DisplayObject> node = root;
    // Walks one name per turn. For "item1.SclaimTxt" the first turn finds item1 and leaves
    // "SclaimTxt"; the second finds no dot, takes the whole rest and empties the path, which ends
    // the loop. An empty path returns the root itself.
    while (node && !path.empty()) {
        const auto dot = path.find('.');
        const auto* box = dynamic_cast<const platform::DisplayObjectContainer*>(node.get());
        // A missing child, or a node that cannot hold children, gives null and stops the walk, so
        // the caller gets null and not the last node reached.
        node = box ? box->getChildByName(path.substr(0, dot)) : nullptr;
        path = dot == std::string_view::npos ? std::string_view() : path.substr(dot + 1);
    }
    return node;
}

// Builds a widget on the sprite at the path, or returns null when nothing is there or it is not a
// Sprite. Every widget member may therefore be null and is tested before use.
template <class T>
std::unique_ptr<T> widgetAt(const std::shared_ptr<platform::DisplayObject>& root, std::string_view path) {
    auto skin = std::dynamic_pointer_cast<platform::Sprite>(childAt(root, path));
    return skin ? std::make_unique<T>(std::move(skin)) : nullptr;
}

// The result is a plain pointer that owns nothing, good only as long as the display tree keeps the
// field. Look it up afresh for each use, as the callers do, and do not store it.
platform::TextField* fieldAt(const std::shared_ptr<platform::DisplayObject>& root, std::string_view path) {
    return dynamic_cast<platform::TextField*>(childAt(root, path).get());
}

std::string nameOf(const Value& code) { return CodeMatchIconUtils::getDdropPropNameByType(R::toText(code)); }

}  // namespace

// setView must run before any lookup, since dis() is the root from which all the paths start.
AnnouncementView::AnnouncementView() {
    setView(SKIN);
    today_ = widgetAt<IconButton>(dis(), "item1");
    // Claiming sends no arguments; the lambda needs nothing from the view.
    if (today_) today_->onTap([] { request(Announcement::FAMILY, Announcement::CLAIM); });
    tomorrow_ = widgetAt<IconButton>(dis(), "item2");
    // Tomorrow's reward is for display, and no code in this class enables the button again.
    if (tomorrow_) tomorrow_->setEnabled(false);
    // Gets no tap handler here: onClick recognises this panel and opens the pop-up.
    benefit_ = widgetAt<IconButton>(dis(), "item3");
    closeBtn_ = widgetAt<TextButton>(dis(), "closeBtn");
    todayIcon_ = widgetAt<IconSeat>(dis(), "item1.icon1");
    tomorrowIcon_ = widgetAt<IconSeat>(dis(), "item2.icon1");
    benefitIcon_ = widgetAt<IconSeat>(dis(), "item3.icon3");
    priceIcon_ = widgetAt<IconSeat>(dis(), "item3.iconSeat");
    for (const auto& [path, id] : CAPTIONS) Language::setTxtByLanID(fieldAt(dis(), path), id);
    listen(D::EVENT_ANNOUNCEMENT_DATA_SUCESS, &AnnouncementView::onData);
    listen(D::EVENT_ANNOUNCEMENT_RECEIVE_LOGIN_REWORD, &AnnouncementView::onReceived);
    listen(D::EVENT_ANNOUNCEMENT_BUY_LOGIN_FULI, &AnnouncementView::onBought);
    // Asked last, once the listeners are in place to catch the reply. Called from a constructor,
    // it runs this class's callData even if a derived class overrides it.
    callData();
}

AnnouncementView::~AnnouncementView() = default;

void AnnouncementView::callData() { request(Announcement::FAMILY, Announcement::BOARD); }

// Fills one reward panel; both panels use the same child names, so the panel name is all that
// differs. With "item1" the amount goes to "item1.loginReceiveTxt". The icon's class name is made
// from the ICON prefix and the reward code.
void AnnouncementView::drawReward(IconSeat* seat, std::string_view panel, const Value& code, const Value& amount) {
    const std::string prefix(panel);
    setText(fieldAt(dis(), prefix + ".loginReceiveNameTxt"), nameOf(code));
    setText(fieldAt(dis(), prefix + ".loginReceiveTxt"), R::toText(amount));
    if (seat) seat->addDis(ObjectUtils::GetInstanceByClassName(CodeName::of(ICON, R::toText(code))));
}

// Places used from the board data: 0 the announcement; 1 and 2 today's code and amount; 3 whether
// it can be claimed; 4 and 5 tomorrow's code and amount; 7 the benefit item; 9 the limit; 10 the
// stock; 11 the price. proxy_ and data_ are set together here, and openFuli relies on both.
void AnnouncementView::onData() {
    proxy_ = &ModelLocator::Instance().announcementProxy();
    data_ = proxy_->announcementData.get();
    const Value& d = data_;
    setText(fieldAt(dis(), "announcementTxt"), R::toText(d[0]));
    drawReward(todayIcon_.get(), "item1", d[1], d[2]);
    drawReward(tomorrowIcon_.get(), "item2", d[4], d[5]);
    setText(fieldAt(dis(), "item3.loginFuliTxt"), nameOf(d[7]));
    setText(fieldAt(dis(), "item3.buyNumTxt"), R::toText(d[10]) + "/" + R::toText(d[9]));
    setText(fieldAt(dis(), "item3.priceTxt"), R::toText(d[11]));
    if (benefitIcon_) benefitIcon_->addDis(ObjectUtils::GetInstanceByClassName(IconProtocol::ICON_S019.iconClassName()));
    if (priceIcon_) {
        const IconProtocol& price = R::toText(d[7]) == GOLD_PRICED ? IconProtocol::ICON_S018 : IconProtocol::ICON_S020;
        priceIcon_->addDis(ObjectUtils::GetInstanceByClassName(price.iconClassName()));
    }
    // The flag comes from the data alone, so after a claim the button changes only when the next
    // board reply is drawn.
    if (today_) today_->setEnabled(R::isTruthy(d[3]));
}

void AnnouncementView::onReceived() {
    // The tip names the reward on screen now, before the refreshed data arrive.
    const Value shown = data_.isNull() ? Value::array() : data_;
    request(Announcement::FAMILY, Announcement::BOARD);
    // Place 2 is the amount and place 1 the code that nameOf turns into a name.
    SimpleAlertTip::showMsg(Language::getLanguage("2012,06028", {R::toText(shown[2]), nameOf(shown[1])}));
}

// Refreshes only; the tip naming the purchase is shown by the pop-up's own onBought.
void AnnouncementView::onBought() { request(Announcement::FAMILY, Announcement::BOARD); }

void AnnouncementView::openFuli() {
    // Before the first board reply there is nothing to offer, so a click on the panel does
    // nothing.
    if (data_.isNull() || !proxy_) return;
    if (!fuli_) fuli_ = std::make_shared<AnnouncementFuli>();
    // Runs at each opening, not just the first, so a pop-up that was cancelled comes back with
    // current data and no quantity chosen.
    fuli_->showData(proxy_);
    addChild(fuli_);
    sethhCenter(*fuli_);
}

void AnnouncementView::onClick(platform::MouseEvent& event) {
    const auto* target = event.targetAs<platform::DisplayObject>();
    if (!target) return;
    // Matches only when the click target is the widget's skin itself; a null widget never matches.
    const auto is = [target](const auto& widget) { return widget && target == widget->skin().get(); };
    if (is(benefit_)) {
        openFuli();
    } else if (is(closeBtn_)) {
        hide();
    }
}

void AnnouncementView::destroy() {
    // The icon seats lie inside the item panels, so they are taken down before the buttons built
    // on those panels.
    for (auto* seat : {todayIcon_.get(), tomorrowIcon_.get(), benefitIcon_.get(), priceIcon_.get()}) {
        if (seat) seat->destroy();
    }
    for (auto* btn : {today_.get(), tomorrow_.get(), benefit_.get()}) {
        if (btn) btn->destroy();
    }
    if (closeBtn_) closeBtn_->destroy();
    // A cancelled pop-up is no longer a child of this view, and fuli_ is then the way left to
    // reach and destroy it.
    if (fuli_) fuli_->destroy();
    todayIcon_.reset();
    tomorrowIcon_.reset();
    benefitIcon_.reset();
    priceIcon_.reset();
    today_.reset();
    tomorrow_.reset();
    benefit_.reset();
    closeBtn_.reset();
    fuli_.reset();
    proxy_ = nullptr;
    BaseView::destroy();
}

}  // namespace kestoria
