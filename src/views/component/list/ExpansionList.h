#pragma once

#include "platform/controls/List.h"
#include "views/component/list/ListSlide.h"

#include <cstdint>
#include <memory>

namespace platform {
class MouseEvent;
class Stage;
}  // namespace platform

namespace kestoria {

// The ready-made list dragged with a finger: its selected row opens to maxRowHeight, pushing
// the rows after it down by div, and a quick release flicks it on. A press anywhere in its box
// starts following the finger over the list until the release anywhere on the stage; the
// finger moving by the whole content height moves the whole scroll range. A flick still running
// when the list leaves the stage ends at its target there.
//   idle --press--> following --release--> idle (a flick slide when < 500 ms and moved)
class ExpansionList : public platform::List {
public:
    static constexpr int FLICK_MS = ListSlide::DURATION_MS;
    static constexpr double FLICK_LINES = 50;

    ExpansionList();

    [[nodiscard]] double maxRowHeight() const { return maxRowHeight_; }
    // Also sets div from the row height of the moment.
    void setMaxRowHeight(double height);
    // maxRowHeight - row height when maxRowHeight was set; 0 before.
    [[nodiscard]] double div() const { return div_; }

    // Sizes the list and lays a transparent sheet over its box, so a press between rows reaches it.
    void setSize(double width, double height);
    void setWidth(double v) override { setSize(v, boxHeight()); }
    void setHeight(double v) override { setSize(boxWidth(), v); }

    // The rows, plus div while any row is selected.
    [[nodiscard]] double contentHeight() const override;
    [[nodiscard]] bool flicking() const { return slide_.running(); }

protected:
    void drawList() override;

private:
    void onPress(platform::MouseEvent& e);
    void onMove(platform::MouseEvent& e);
    void onRelease();
    void onLeaveStage() { slide_.finish(); }
    [[nodiscard]] double fingerY(const platform::MouseEvent& e) const;

    double maxRowHeight_ = 0;
    double div_ = 0;
    double lastY_ = 0;
    std::int64_t pressMs_ = 0;
    int direction_ = 0;  // -1 finger moved up, +1 down or stayed, 0 no move since the press
    std::weak_ptr<platform::Stage> releaseStage_;
    ListSlide slide_;
};

}  // namespace kestoria
