/*
 * Builds one button per item and keeps buttons, enabled flags and the selected index in step by
 * position. A change of items or labels discards all buttons and rebuilds them, while changes to
 * selection, size, direction or enabling only run draw over the existing ones. Looks are stored in
 * the bar and copied to current buttons at once, and to later ones in rebuild. Clicks go through
 * setSelectedIndex, so taps and code follow the same CHANGE rule.
 */
#include "platform/controls/TabBar.h"

#include "platform/events/MouseEvent.h"

#include <algorithm>

namespace platform {

TabBar::TabBar() { addEventListener(MouseEvent::CLICK, this, &TabBar::onClick); }

void TabBar::setSelectedIndex(int index) {
    // Checked against the tabs built so far.
    const int wanted = index >= 0 && index < static_cast<int>(tabs_.size()) ? index : -1;
    if (wanted == selected_) return;
    selected_ = wanted;
    // Drawn before the event, so listeners find the tabs already showing the new selection.
    draw();
    dispatchEvent(Event(Event::CHANGE));
}

void TabBar::setDirection(Direction direction) {
    direction_ = direction;
    draw();
}

void TabBar::setGap(double gap) {
    gap_ = gap;
    draw();
}

void TabBar::setSize(double width, double height) {
    tabWidth_ = std::max(0.0, width);
    tabHeight_ = std::max(0.0, height);
    draw();
}

void TabBar::setEnabled(bool on) {
    enabled_ = on;
    draw();
}

void TabBar::setTextFormat(const TextFormat& format) {
    looks_.textFormat = format;
    changeLooks();
}

void TabBar::setSelectedTextFormat(const TextFormat& format) {
    looks_.selectedTextFormat = format;
    changeLooks();
}

void TabBar::setDisabledTextFormat(const TextFormat& format) {
    looks_.disabledTextFormat = format;
    changeLooks();
}

void TabBar::setTextPadding(double padding) {
    looks_.textPadding = padding;
    changeLooks();
}

void TabBar::setTabSkin(TabState state, TabButton::SkinFactory factory) {
    looks_.skins[state] = std::move(factory);
    changeLooks();
}

void TabBar::changeLooks() {
    for (const auto& tab : tabs_) tab->setLooks(looks_);
}

void TabBar::rebuild() {
    for (const auto& tab : tabs_) removeChild(tab.get());
    tabs_.clear();
    itemEnabled_.clear();
    for (const ListItem& item : dataProvider()->items()) {
        auto tab = std::make_shared<TabButton>();
        tab->setLooks(looks_);
        tab->setLabel(itemToLabel(item));
        const Value enabled = item.field("enabled");
        // Pushed together with the tab, since draw reads both lists at the same index.
        itemEnabled_.push_back(enabled.isNull() || enabled.toBoolean());
        tabs_.push_back(tab);
        addChild(tab);
    }
    // The selection follows the index, not the item: index 2 stays selected while at least three
    // tabs remain, and otherwise becomes -1 with a CHANGE. An existing -1 passes through
    // unchanged.
    if (selected_ >= static_cast<int>(tabs_.size())) {
        selected_ = -1;
        draw();
        dispatchEvent(Event(Event::CHANGE));
        return;
    }
    draw();
}

void TabBar::draw() {
    // Running offset along the chosen direction: three horizontal tabs 100 wide with gap 5 start
    // at 0, 105 and 210.
    double at = 0;
    for (std::size_t i = 0; i < tabs_.size(); ++i) {
        const auto& tab = tabs_[i];
        tab->setSelected(static_cast<int>(i) == selected_);
        tab->setEnabled(enabled_ && itemEnabled_[i]);
        tab->setSize(tabWidth_, tabHeight_);
        tab->setX(direction_ == Direction::Horizontal ? at : 0);
        tab->setY(direction_ == Direction::Vertical ? at : 0);
        at += (direction_ == Direction::Horizontal ? tabWidth_ : tabHeight_) + gap_;
    }
}

void TabBar::onClick(MouseEvent& e) {
    if (!enabled_) return;
    // Climb to the bar's direct child, which is the tab itself when one was hit.
    auto* hit = e.targetAs<DisplayObject>();
    while (hit && hit->parent() != this) hit = hit->parent();
    for (std::size_t i = 0; i < tabs_.size(); ++i) {
        // Only taps are held back by a disabled tab; setSelectedIndex called from code can still
        // select it.
        if (tabs_[i].get() == hit && tabs_[i]->enabled()) {
            setSelectedIndex(static_cast<int>(i));
            return;
        }
    }
}

}  // namespace platform
