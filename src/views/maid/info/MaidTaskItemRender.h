#pragma once

#include "platform/controls/ListCell.h"
#include "views/base/ScreenKit.h"
#include "views/component/Countdown.h"

#include <memory>
#include <string_view>

namespace platform {
class TextField;
}

namespace kestoria {

class IconButton;
class MaidTaskSelectedView;
class MaidTaskVO;
class TextButton;

// A row of the maid's task list, the list's cell. The add slot shows its add button alone,
// whose every press asks for the task types and puts the cell's type grid (made once) in place
// of the row; a task shows its text by state: a running one with its countdown and Cancel (a
// running power-up by its name alone), a stopped one with Confirm, a pending one by its name
// alone. Cancel and Confirm end the task (303/10). The countdown ticks on the app's ticker from
// the task's end, and when it runs out asks for the maid state once. The grid stays only while
// the cell shows an add slot.
class MaidTaskItemRender : public platform::ListCell, public ScreenKit {
public:
    static constexpr std::string_view SKIN = "maid.maidTaskItemRenderMc";
    static constexpr std::string_view RUNNING_COLOUR = "#00FF00";
    static constexpr std::string_view STOPPED_COLOUR = "#FF0000";

    MaidTaskItemRender();
    ~MaidTaskItemRender() override;

    void setData(const platform::ListItem& item) override;
    // Draws nothing: an open row only gives the grid its room.
    void setSelected(bool on) override { ListCell::setSelected(on); }

    // Hides the buttons, empties the text and stops the countdown.
    void clear();
    void destroy();
    // The type grid, made on first read; every read asks it for the types on offer.
    const std::shared_ptr<MaidTaskSelectedView>& maidTaskSelectedView();
    // The grid as it is, without asking.
    [[nodiscard]] const std::shared_ptr<MaidTaskSelectedView>& grid() const { return _grid; }

    [[nodiscard]] const std::shared_ptr<platform::Sprite>& row() const { return _skin; }
    [[nodiscard]] IconButton* addBtn() const { return _add.get(); }
    [[nodiscard]] TextButton* confirmBtn() const { return _confirm.get(); }
    [[nodiscard]] TextButton* cancelBtn() const { return _cancel.get(); }
    [[nodiscard]] const std::shared_ptr<platform::TextField>& text() const { return _text; }
    [[nodiscard]] double secondsLeft() const { return _seconds.seconds(); }
    [[nodiscard]] bool counting() const { return _seconds.running(); }

private:
    void draw(const std::shared_ptr<MaidTaskVO>& task);
    void drawRunning();
    static void askState();
    void onAdd();
    void onEnd();
    void showGrid(bool on);
    void release();

    std::shared_ptr<platform::Sprite> _skin;
    std::unique_ptr<IconButton> _add;
    std::unique_ptr<TextButton> _confirm;
    std::unique_ptr<TextButton> _cancel;
    std::shared_ptr<platform::TextField> _text;
    std::shared_ptr<MaidTaskSelectedView> _grid;
    std::shared_ptr<MaidTaskVO> _task;
    // Drawn at once, whatever is left; 0 shows for a tick, then the maid state is asked for.
    Countdown _seconds{*this,
                       {Countdown::FirstDraw::AtOnce, Countdown::Order::LowerThenDraw, Countdown::EndRule::BelowZero,
                        Countdown::Rounding::None, Countdown::ANY_COUNT},
                       [this](double) { drawRunning(); },
                       [] { askState(); }};
    bool _drawn = false;
};

}  // namespace kestoria
