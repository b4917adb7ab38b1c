/*
 * Runs a window whose pages are chosen by a column of tabs. Rows given to the window become the
 * tabs, and a change of the selected tab leads to setViewByIndex, which takes the old page off,
 * finds or creates the new one, has it request its data and puts it on screen. Pages are kept by
 * tab index, so the stored rows and the tab bar's items must stay in the same order.
 */
#include "views/base/BaseScreenView.h"

#include "Global.h"
#include "models/protocol/ViewSubDataProtocol.h"
#include "platform/assets/ClassRegistry.h"
#include "platform/controls/DataProvider.h"
#include "platform/events/MouseEvent.h"
#include "utils/ObjectUtils.h"
#include "views/component/IconButton.h"
#include "views/component/list/ExTabBar.h"

#include <vector>

namespace kestoria {

BaseScreenView::BaseScreenView() { init(); }

void BaseScreenView::init() {
    setView("UIBase.BaseScreenMc");
    _subViews.clear();
    if (auto close = dis<platform::Sprite>("close_btn")) {
        _clostBtn = std::make_unique<IconButton>(std::move(close));
        _clostBtn->addEventListener(platform::MouseEvent::CLICK, this, &BaseScreenView::onCloseTap);
    }

    _tabBar = std::make_shared<ExTabBar>();
    _tabBar->setDirection(ExTabBar::VERTICAL);
    _tabBar->setX(TAB_X);
    _tabBar->setY(TAB_Y);
    _tabBar->setSize(TAB_WIDTH, TAB_HEIGHT);
    _tabBar->setDiv(TAB_GAP);
    _tabBar->setTextFormat(Global::DefaultTabButtonTextFormat());
    _tabBar->setSelectedTextFormat(Global::DefaultTabButtonTextFormat());
    _tabBar->setDisabledTextFormat(Global::DefaultTabButtonTextFormat());
    _tabBar->setTextPadding(TAB_TEXT_PADDING);
    addChild(_tabBar);

    drawBackground(0);
    // The bar is this window's own child: a strong listener would keep the window alive.
    _tabBar->addEventListener(platform::Event::CHANGE, this, &BaseScreenView::onTabChange, false, 0, true);
}

void BaseScreenView::setDatas(const platform::Value& list) {
    if (list.isNull() || !_tabBar) return;
    // Stored before the bar gets its items, because setViewByIndex reads the page class from these
    // rows by the bar's index.
    tabs_ = ViewSubDataProtocol::InitData(list);
    std::vector<platform::ListItem> items;
    for (std::size_t i = 0; i < tabs_.size(); ++i) items.emplace_back(tabs_[i]);
    _tabBar->setDataProvider(std::make_shared<platform::DataProvider>(std::move(items)));
}

void BaseScreenView::openTabs(const platform::Value& list, int tab) {
    // The rows go in first: an index is only valid against the tabs already in the bar, so with
    // three tabs 0 to 2 pass and 3 is turned away.
    setDatas(list);
    if (_tabBar) _tabBar->setSelectedIndex(tab);
}

void BaseScreenView::setViewByIndex(int index) {
    if (!_tabBar || index < 0 || index >= _tabBar->length()) return;
    if (_currentView && _currentView->parent() == this) removeChild(_currentView.get());
    // A reference into the map, so a page made below is stored for next time. If creation gives
    // null, or something that is not a BaseView, the entry stays empty and the next showing tries
    // again.
    auto& page = _subViews[index];
    if (!page) {
        const std::string pageClass = tabs_[static_cast<std::size_t>(index)]["classRef"].toString();
        page = std::dynamic_pointer_cast<BaseView>(platform::ClassRegistry::create(pageClass));
    }
    _currentView = page;
    if (!_currentView) return;
    _currentView->callData();
    _currentView->setX(0);
    _currentView->setY(0);
    addChild(_currentView);
}

void BaseScreenView::onTabChange() {
    if (_tabBar) setViewByIndex(_tabBar->selectedIndex());
}

void BaseScreenView::onCloseTap() { ObjectUtils::removeSelf(this); }

void BaseScreenView::destroy() {
    if (_tabBar) {
        // Taken off before the items are cleared, so a selection change caused by emptying the bar
        // cannot open a page during teardown.
        _tabBar->removeEventListener(platform::Event::CHANGE, this, &BaseScreenView::onTabChange);
        ObjectUtils::removeSelf(_tabBar.get());
        _tabBar->setDataProvider(nullptr);
    }
    if (_clostBtn) _clostBtn->destroy();
    _clostBtn.reset();
    for (auto& [index, page] : _subViews) {
        if (page) page->destroy();
    }
    _subViews.clear();
    // Only released: the current page is also held in _subViews, so the loop above has already
    // destroyed it.
    _currentView.reset();
    BaseView::destroy();
}

}  // namespace kestoria
