/*
 * Builds the feast list window from its skin, then waits for a tap on the create button, a click
 * on a radio button, or one of two app events. A skin part that is not found leaves its member
 * null, so the other methods test a member before using it. The create button and
 * EVENT_FEAST_BUTTON_CHANGE work as a pair: the first switches the button off and the second
 * switches it on again. The entries are plain numbers made by showEntries().
 */
#include "views/feast/FeastView.h"

#include "classes/GameApp.h"
#include "classes/GameDefine.h"
#include "platform/events/MouseEvent.h"
#include "platform/text/TextField.h"
#include "utils/Language.h"
#include "views/component/IconSeat.h"
#include "views/component/RadioButton.h"
#include "views/component/TextButton.h"
#include "views/component/list/ScrollListComponet.h"
#include "views/feast/FeastCreatView.h"
#include "views/feast/FeastListItemRender.h"

#include <array>
#include <utility>
#include <vector>

namespace kestoria {

namespace {

using D = GameDefine;

constexpr int ACROSS = 2;

constexpr std::array<std::pair<std::string_view, std::string_view>, 7> CAPTIONS{{
    {"sysNameTxt", "2012,29006"},
    {"timeNameTxt", "2012,29007"},
    {"timeTxt", "2012,29008"},
    {"joinNumTxt", "2012,29012"},
    {"lastName1", "2012,29013"},
    {"lastName2", "2012,29014"},
    {"proTxt", "2012,29015"},
}};

// Null when the skin lacks the child. Both buttons get the same group name.
std::unique_ptr<RadioButton> radioOn(std::shared_ptr<platform::Sprite> skin, std::string_view labelId) {
    return skin ? std::make_unique<RadioButton>(std::move(skin), Language::getLanguage(labelId),
                                                std::string(FeastView::RADIO_GROUP))
                : nullptr;
}

}  // namespace

FeastView::FeastView() {
    setView(SKIN);
    creatBtn_ = TextButton::labelled(dis<platform::Sprite>("creatBtn"), "2012,29016");
    if (creatBtn_) {
        creatBtn_->onTap([this] {
            // Every tap builds a new panel and overwrites creat_, so the button is disabled first;
            // onButtonChange() enables it again.
            creatBtn_->setEnabled(false);
            creat_ = std::make_shared<FeastCreatView>();
            addChild(creat_);
        });
    }
    allfeastBtn_ = radioOn(dis<platform::Sprite>("allfeastBtn"), "2012,29009");
    myfeastBtn_ = radioOn(dis<platform::Sprite>("myfeastBtn"), "2012,29010");
    if (auto area = dis<platform::Sprite>("list_Icon")) {
        // Read before the move below, which gives the sprite away to the seat.
        const double width = area->width();
        const double height = area->height();
        listIcon_ = std::make_unique<IconSeat>(std::move(area));
        auto holder = std::make_shared<platform::Sprite>();
        listIcon_->addChild(holder);
        list_ = std::make_unique<ScrollListComponet>(static_cast<int>(width), static_cast<int>(height));
        list_->init(holder, IRender::classOf<FeastListItemRender>(), ROW_SKIN, ACROSS);
    }
    for (const auto& [child, id] : CAPTIONS) Language::setTxtByLanID(dis<platform::TextField>(child).get(), id);
    listen(D::EVENT_FEASTVIEW_DESTORY, &FeastView::onFeastChosen);
    listen(D::EVENT_FEAST_BUTTON_CHANGE, &FeastView::onButtonChange);
    // Comes after the list is made, because showEntries() does nothing while list_ is null.
    showEntries(START_ENTRIES);
}

FeastView::~FeastView() = default;

// Replaces the whole list with the numbers 1 to count: a count of 3 gives the rows 1, 2 and 3.
void FeastView::showEntries(int count) {
    if (!list_) return;
    std::vector<platform::ListItem> entries;
    for (int i = 1; i <= count; ++i) entries.emplace_back(platform::Value(i));
    list_->setData(std::move(entries));
}

void FeastView::onClick(platform::MouseEvent& event) {
    const auto* target = event.targetAs<platform::DisplayObject>();
    if (!target || destroyed_) return;
    const auto is = [target](const auto& button) { return button && target == button->skin().get(); };
    // The click only triggers the reading; which entries appear follows from the select() state of
    // the buttons, with the all-feasts button asked first.
    if (is(allfeastBtn_) || is(myfeastBtn_)) {
        if (allfeastBtn_ && allfeastBtn_->select()) {
            showEntries(ALL_ENTRIES);
        } else if (myfeastBtn_ && myfeastBtn_->select()) {
            showEntries(MINE_ENTRIES);
        }
    }
}

void FeastView::onButtonChange() {
    if (creatBtn_) creatBtn_->setEnabled(true);
}

void FeastView::onFeastChosen() {
    // The window is down before the next one is asked for, and nothing after this call touches a
    // member.
    destroy();
    if (auto* app = GameApp::Instance()) app->dispatchEvent(platform::Event(D::EVENT_NEW_PREPARE_FEAST_VIEW));
}

void FeastView::destroy() {
    if (destroyed_) return;
    // Set before the parts are destroyed, so a call that comes back in from one of them returns at
    // once.
    destroyed_ = true;
    if (creatBtn_) creatBtn_->destroy();
    for (auto* radio : {allfeastBtn_.get(), myfeastBtn_.get()}) {
        if (radio) radio->destroy();
    }
    // The list goes before the seat, since its holder sprite is a child of that seat.
    if (list_) list_->destroy();
    if (listIcon_) listIcon_->destroy();
    if (creat_) creat_->destroy();
    creatBtn_.reset();
    allfeastBtn_.reset();
    myfeastBtn_.reset();
    list_.reset();
    listIcon_.reset();
    creat_.reset();
    BaseView::destroy();
}

}  // namespace kestoria
