#pragma once

#include "platform/controls/DataControl.h"
#include "platform/controls/TabButton.h"

#include <memory>
#include <vector>

namespace platform {

class MouseEvent;

// The ready-made tab bar: one tab per item of its data provider, in order, labelled from the
// item (its label field or function) and enabled by its "enabled" field (missing: enabled), all
// of one fixed size, side by side or stacked downwards with a gap. A tap on an enabled tab of an
// enabled bar selects it. Event::CHANGE follows every change of the selected index, also one
// made by code, and never setting the same index again; an index outside the tabs is -1, none.
// It starts on its first tab.
class TabBar : public DataControl {
public:
    enum class Direction { Horizontal, Vertical };

    TabBar();

    [[nodiscard]] int selectedIndex() const { return selected_; }
    void setSelectedIndex(int index);

    [[nodiscard]] Direction direction() const { return direction_; }
    void setDirection(Direction direction);
    [[nodiscard]] double gap() const { return gap_; }
    void setGap(double gap);
    // The size of every tab.
    void setSize(double width, double height);
    [[nodiscard]] double tabWidth() const { return tabWidth_; }
    [[nodiscard]] double tabHeight() const { return tabHeight_; }

    // A disabled bar disables every tab.
    [[nodiscard]] bool enabled() const { return enabled_; }
    void setEnabled(bool on);

    void setTextFormat(const TextFormat& format);
    void setSelectedTextFormat(const TextFormat& format);
    void setDisabledTextFormat(const TextFormat& format);
    void setTextPadding(double padding);
    // A skin for tabs in one state; none: the plain box.
    void setTabSkin(TabState state, TabButton::SkinFactory factory);

    [[nodiscard]] const std::vector<std::shared_ptr<TabButton>>& tabs() const { return tabs_; }

protected:
    void itemsChanged(const DataChangeEvent* /*change*/) override { rebuild(); }
    void labelsChanged() override { rebuild(); }

private:
    void onClick(MouseEvent& e);
    void rebuild();
    void draw();
    void changeLooks();

    std::vector<std::shared_ptr<TabButton>> tabs_;
    std::vector<bool> itemEnabled_;
    TabButton::Looks looks_;
    int selected_ = 0;
    Direction direction_ = Direction::Horizontal;
    double gap_ = 0;
    double tabWidth_ = 100;
    double tabHeight_ = 22;
    bool enabled_ = true;
};

}  // namespace platform
