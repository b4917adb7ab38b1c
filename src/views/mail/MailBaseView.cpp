/*
 * Holds a window that shows one of three views at a time, with showView as the single place where
 * they are swapped. Selecting a tab stores its folder in _currentMailType and shows the list view,
 * which is then asked for that folder. The views call back into the window through the pointer
 * that made gives them, for example to open the reader. Each view stays in its own member while
 * another is shown, so swapping takes it off the display without discarding it.
 */
#include "views/mail/MailBaseView.h"

#include "platform/display/DisplayObjectContainer.h"
#include "platform/events/MouseEvent.h"
#include "utils/ObjectUtils.h"
#include "views/component/TextButton.h"
#include "views/component/list/ListComponet.h"
#include "views/mail/MailListView.h"
#include "views/mail/MailLookView.h"
#include "views/mail/MailSendView.h"
#include "views/mail/StorgeBtnItemRender.h"

#include <array>
#include <string_view>

namespace kestoria {

namespace {

struct Folder {
    std::string_view label;  // language id of the tab
    int folder;
};

// The tabs in seat order, item1 to item6.
constexpr std::array<Folder, 6> FOLDERS{{
    {"2012,03001", MailBaseView::ALL_MAIL},
    {"2012,01029", MailBaseView::SYS_MAIL},
    {"2012,14014", MailBaseView::PLAYER_MAIL},
    {"2012,14015", MailBaseView::WAR_MAIL},
    {"2012,14008", MailBaseView::SAVED_MAIL},
    {"2012,14009", MailBaseView::DELATE_MAIL},
}};

// A view of the window, made on first use.
template <class View>
const std::shared_ptr<View>& made(std::shared_ptr<View>& view, MailBaseView* screen) {
    if (!view) {
        view = std::make_shared<View>();
        // A plain pointer, so that the window and its views do not keep each other alive. The view
        // cannot tell when the window is gone, and the destructor therefore has to null it.
        view->setScreen(screen);
    }
    return view;
}

}  // namespace

MailBaseView::MailBaseView() {
    setView(SKIN);
    if (auto close = dis<platform::Sprite>("closeBtn")) _closeBtn = std::make_unique<TextButton>(std::move(close));
    setUpTabs();
    // setUpTabs has already attached onTabChange, so this first selection also shows the list view
    // and sends the request for folder 0.
    if (_tabList) _tabList->setSelectedIndex(0);
    drawBackground(0);
}

MailBaseView::~MailBaseView() {
    // A view still waiting for a reply may outlive the window.
    if (_mailListView) _mailListView->setScreen(nullptr);
    if (_mailLookView) _mailLookView->setScreen(nullptr);
    if (_mailSendView) _mailSendView->setScreen(nullptr);
}

void MailBaseView::setUpTabs() {
    const auto* skin = dynamic_cast<const platform::DisplayObjectContainer*>(dis().get());
    // A skin without item1 leaves _tabList null. The window then opens with no view until showView
    // is called from outside.
    if (!skin || !skin->getChildByName("item1")) return;
    _tabList = std::make_unique<ListComponet>();
    _tabList->init(nullptr, nullptr, IRender::classOf<StorgeBtnItemRender>(), {}, static_cast<int>(FOLDERS.size()), 1);
    // The seats are looked up by name and number, so a further entry in FOLDERS also needs a
    // further numbered item in the skin.
    _tabList->getItems(1, static_cast<int>(FOLDERS.size()), "item", *skin);
    platform::Value rows = platform::Value::array();
    for (const auto& f : FOLDERS) {
        rows.push(platform::Value::object({{"label", std::string(f.label)}, {"folder", f.folder}}));
    }
    _tabList->setData(rows);
    _tabList->addEventListener(ListComponet::SELECTED_ITEM_CHANGE, this, &MailBaseView::onTabChange);
}

void MailBaseView::onTabChange() {
    const IRender* tab = _tabList ? _tabList->currSelectedItem() : nullptr;
    if (!tab || tab->data().isNull()) return;
    // The folder is read from the tab's row and not from its index, so the mapping lives in
    // FOLDERS alone.
    _currentMailType = tab->data().field("folder").toInt();
    showView(LIST_VIEW);
}

std::shared_ptr<MailListView> MailBaseView::mailListView() { return made(_mailListView, this); }

std::shared_ptr<MailLookView> MailBaseView::mailLookView() { return made(_mailLookView, this); }

std::shared_ptr<MailSendView> MailBaseView::mailSendView() { return made(_mailSendView, this); }

void MailBaseView::showView(int mode) {
    std::shared_ptr<BaseView> next;
    switch (mode) {
        case LIST_VIEW: next = mailListView(); break;
        case LOOK_VIEW: next = mailLookView(); break;
        case SEND_VIEW: next = mailSendView(); break;
        default: return;
    }
    // When the wanted view is already up it is not removed, but the steps below still run.
    // Changing from one folder tab to another takes this path: the list view stays and only its
    // request is new.
    if (_currentView && _currentView != next) ObjectUtils::removeSelf(_currentView.get());
    _currentView = next;
    _currentView->setX(VIEW_X);
    _currentView->setY(VIEW_Y);
    addChild(_currentView);
    // Sent on each showing of the list, so coming back from the reader or the compose form also
    // fetches the folder again.
    if (mode == LIST_VIEW) _mailListView->sendCMD(_currentMailType);
}

void MailBaseView::onClick(platform::MouseEvent& event) {
    const auto* target = event.targetAs<platform::DisplayObject>();
    if (_closeBtn && target == _closeBtn->skin().get()) ObjectUtils::removeSelf(this);
}

void MailBaseView::destroy() {
    if (_tabList) {
        // The listener goes first, because a selection change arriving during the teardown would
        // run onTabChange, which makes a list view if there is none.
        _tabList->removeEventListener(ListComponet::SELECTED_ITEM_CHANGE, this, &MailBaseView::onTabChange);
        _tabList->destroy();
    }
    _tabList.reset();
    if (_closeBtn) _closeBtn->destroy();
    _closeBtn.reset();
    if (_mailListView) _mailListView->destroy();
    if (_mailLookView) _mailLookView->destroy();
    if (_mailSendView) _mailSendView->destroy();
    _mailListView.reset();
    _mailLookView.reset();
    _mailSendView.reset();
    // Shares ownership with one of the three members above, so that view is released only once
    // this is reset too.
    _currentView.reset();
    BaseView::destroy();
}

}  // namespace kestoria
