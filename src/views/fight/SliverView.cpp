/*
 * Runs the gold-mine war's information window, where tabs swap a single text and a button asks to
 * enter the war. Entering takes two stages: the tap only sends the request, and onEntered() acts
 * on the answer by opening the war view or disabling the button. The constructor registers the
 * panel with the shared timer and destroy() takes it off again.
 */
#include "views/fight/SliverView.h"

#include "classes/GameDefine.h"
#include "classes/ModelLocator.h"
#include "classes/ViewController.h"
#include "models/SystermProxy.h"
#include "net/CommandCodes.h"
#include "platform/text/TextField.h"
#include "utils/Language.h"
#include "utils/TimerController.h"
#include "views/component/TextButton.h"

namespace kestoria {

using namespace CommandCodes;

namespace {

// Each tab: its button, the button's label and the text it shows.
struct Tab {
    std::string_view button;
    std::string_view label;
    std::string_view info;
};
// A row's place fixes its tab number: row 0 is tab 1, the one the constructor opens.
constexpr std::array<Tab, SliverView::TABS> TAB_ROWS{{
    {"briefBtn", "2012,17001", "2012,17017"},
    {"attackBtn", "2012,01025", "2012,17018"},
    {"commandsBtn", "2012,17002", "2012,17020"},
    {"inspirationsBtn", "2012,17003", "2012,17021"},
}};

constexpr std::string_view ENTER_LABEL = "2012,01018";

}  // namespace

SliverView::SliverView() {
    setView(SKIN_CLASS);
    enterBtn_ = TextButton::labelled(dis<platform::Sprite>("enterBtn"), ENTER_LABEL);
    if (enterBtn_) {
        // Hidden until the first timer tick, when onTick() shows it.
        enterBtn_->skin()->setVisible(false);
        enterBtn_->onTap([] { request(War::FAMILY, War::GOLD_ENTER, platform::Value::array()); });
    }
    for (std::size_t i = 0; i < TAB_ROWS.size(); ++i) {
        tabBtns_[i] = TextButton::labelled(dis<platform::Sprite>(TAB_ROWS[i].button), TAB_ROWS[i].label);
        const int tab = static_cast<int>(i) + 1;
        if (tabBtns_[i]) tabBtns_[i]->onTap([this, tab] { showTab(tab); });
    }
    closeBtn_ = TextButton::labelled(dis<platform::Sprite>("closeBtn"));
    if (closeBtn_) closeBtn_->onTap([this] { hide(); });
    // Comes after the loop because showTab() sets the enabled state of the buttons made there.
    showTab(1);
    TimerController::getInstance().addTimerHandler(this, &SliverView::onTick);
    listen(GameDefine::EVENT_GOLD_WAR_ENTERWAR, &SliverView::onEntered);
}

SliverView::~SliverView() = default;

TextButton* SliverView::tabButton(int tab) const {
    return tab >= 1 && tab <= TABS ? tabBtns_[static_cast<std::size_t>(tab - 1)].get() : nullptr;
}

// The tab has to be 1 to TABS, as tab - 1 indexes the rows directly.
void SliverView::showTab(int tab) {
    tab_ = tab;
    Language::setTxtByLanID(dis<platform::TextField>("infoTxt").get(), TAB_ROWS[static_cast<std::size_t>(tab - 1)].info);
    for (int k = 1; k <= TABS; ++k) {
        // The open tab's button is disabled and the others enabled, so the buttons also mark which
        // text is showing.
        if (TextButton* b = tabButton(k)) b->setEnabled(k != tab);
    }
}

void SliverView::onTick() {
    if (enterBtn_ && enterBtn_->skin()) enterBtn_->skin()->setVisible(true);
}

// Entering replaces the level-one view, which destroys this panel as well.
void SliverView::onEntered() {
    // The proxy's flag decides which way to go, not the event. Opening the war view has to stay
    // the last step of its branch, as this panel is destroyed by it.
    if (ModelLocator::Instance().systerProxy().isGoldWar) {
        ViewController::Instance().showGoldWarView();
    } else if (enterBtn_) {
        enterBtn_->setEnabled(false);
    }
}

void SliverView::destroy() {
    TimerController::getInstance().removeTimerHander(this, &SliverView::onTick);
    for (auto* b : {&enterBtn_, &closeBtn_}) {
        if (*b) (*b)->destroy();
        b->reset();
    }
    for (auto& b : tabBtns_) {
        if (b) b->destroy();
        b.reset();
    }
    BaseView::destroy();
}

}  // namespace kestoria
