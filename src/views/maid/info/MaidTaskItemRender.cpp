/*
 * Draws one maid task, or the add slot, into a reusable list cell. setData() passes a new item to
 * draw(), which clears the cell and then shows the parts that fit the task's state; a running
 * task's text comes from the countdown instead, through drawRunning(). The add button swaps the
 * row for the type grid, and the other two buttons send the request that ends the task. The cell
 * keeps the current task in _task, which the button and countdown handlers read.
 */
#include "views/maid/info/MaidTaskItemRender.h"

#include "models/maid/MaidTaskVO.h"
#include "models/protocol/ColorProtocol.h"
#include "models/protocol/MaidTastTypeProtocol.h"
#include "net/CommandCodes.h"
#include "platform/text/TextField.h"
#include "utils/Language.h"
#include "utils/MarkupText.h"
#include "utils/ObjectUtils.h"
#include "utils/TimeChange.h"
#include "views/component/IconButton.h"
#include "views/component/TextButton.h"
#include "views/maid/info/MaidTaskSelectedView.h"

#include <cmath>

namespace kestoria {

using namespace CommandCodes;

namespace {

using platform::Value;

// The values of a task's state that draw() knows; with any other state the row shows neither text
// nor button.
constexpr std::int32_t RUNNING = 0;
constexpr std::int32_t STOPPED_WITH_NOTE = 1;
constexpr std::int32_t STOPPED = 2;
constexpr std::int32_t PENDING = -1;
constexpr std::string_view POWER_UP = "9003,0009";

constexpr std::string_view RUNNING_TEXT = "2012,12018";
constexpr std::string_view STOPPED_TEXT = "2012,12019";

// The type's three texts; empty for a type outside the table.
struct TypeTexts {
    std::string labelEN;
    std::string labeling;
    std::string label;
};
// Looks the type up anew on each call, so drawRunning() does this on every tick.
TypeTexts textsOf(std::string_view type) {
    const MaidTastTypeProtocol* row = MaidTastTypeProtocol::getTypeById(type);
    if (!row) return {};
    return {row->labelEN(), row->labeling(), row->label()};
}

}  // namespace

MaidTaskItemRender::MaidTaskItemRender() {
    _skin = std::dynamic_pointer_cast<platform::Sprite>(ObjectUtils::GetInstanceByClassName(SKIN));
    // Without a skin the cell stays empty: the buttons and the text remain null, which is why the
    // methods below test them before use.
    if (!_skin) return;
    _skin->setName("row");
    addChild(_skin);
    const auto child = [this](std::string_view name) {
        return std::dynamic_pointer_cast<platform::Sprite>(_skin->getChildByName(name));
    };
    if (auto add = child("btn_add")) {
        Language::setTxtByLanID(std::dynamic_pointer_cast<platform::TextField>(add->getChildByName("nameTxt")).get(),
                                "2012,12005");
        _add = std::make_unique<IconButton>(std::move(add));
        _add->onTap([this] { onAdd(); });
    }
    _confirm = TextButton::labelled(child("btn_confirm"), "2012,07028");
    _cancel = TextButton::labelled(child("btn_cancle"), "2012,03007");
    // Confirm and Cancel share one handler, since both send the same request; which one is visible
    // depends on the state alone.
    for (auto* b : {_confirm.get(), _cancel.get()}) {
        if (b) b->onTap([this] { onEnd(); });
    }
    _text = std::dynamic_pointer_cast<platform::TextField>(_skin->getChildByName("txt_label"));
    clear();
}

// The ticker forgets a handler whose owner has gone, so only what the cell made goes here.
MaidTaskItemRender::~MaidTaskItemRender() { release(); }

void MaidTaskItemRender::setData(const platform::ListItem& item) {
    // The list hands every cell its item on each pass: only a new item is drawn anew.
    if (_drawn && item == data()) return;
    ListCell::setData(item);
    _drawn = true;
    draw(item.record<MaidTaskVO>());
}

void MaidTaskItemRender::clear() {
    // The countdown has to stop first, or a cell reused for another task would go on writing the
    // old one's time over the new text.
    _seconds.stop();
    for (platform::DisplayObject* part : {_add ? _add->skin().get() : nullptr, _confirm ? _confirm->skin().get() : nullptr,
                                          _cancel ? _cancel->skin().get() : nullptr}) {
        if (part) part->setVisible(false);
    }
    if (_text) _text->setHtmlText("");
}

void MaidTaskItemRender::draw(const std::shared_ptr<MaidTaskVO>& task) {
    clear();
    // Must be set before the countdown starts below, because its first draw comes at once and
    // drawRunning() reads _task.
    _task = task;
    // An open grid survives a redraw only if the new task is an add slot too; otherwise the grid
    // comes off and the row shows again.
    showGrid(task && task->isAdd && _grid && _grid->parent() == this);
    if (!task) return;
    if (task->isAdd) {
        if (_add) _add->skin()->setVisible(true);
        return;
    }
    const TypeTexts texts = textsOf(task->type);
    TextButton* button = nullptr;
    std::string line;
    std::string_view colour = RUNNING_COLOUR;
    switch (task->state) {
        case RUNNING:
            button = _cancel.get();
            if (task->type == POWER_UP) {
                line = texts.labeling;
                break;
            }
            // Leaves `line` empty on purpose: the countdown has written the text by now, and the
            // check at the end then keeps it from being replaced.
            _seconds.startUntil(task->CD);
            break;
        case STOPPED_WITH_NOTE:
            button = _confirm.get();
            colour = STOPPED_COLOUR;
            line = Language::getLanguage(STOPPED_TEXT, {Value(texts.label)}) + task->intro;
            break;
        case STOPPED:
            button = _confirm.get();
            colour = STOPPED_COLOUR;
            line = Language::getLanguage(STOPPED_TEXT, {Value(texts.label)});
            break;
        case PENDING: line = texts.labeling; break;
        default: break;
    }
    if (button) button->skin()->setVisible(true);
    if (_text && !line.empty()) _text->setHtmlText(ColorProtocol::getColorHtml(line, colour));
}

void MaidTaskItemRender::drawRunning() {
    if (!_text || !_task) return;
    const TypeTexts texts = textsOf(_task->type);
    // The countdown does not round, so the fraction is cut here: 59.8 seconds left shows as 59.
    const std::string left = TimeChange::instance().changTimerToShowHour(std::trunc(_seconds.seconds()));
    // The target is escaped because the line is set as HTML; a `<` in a name would otherwise be
    // read as markup.
    const std::string line = Language::getLanguage(
        RUNNING_TEXT, {Value(texts.labelEN), Value(MarkupText::escape(_task->target)), Value(left), Value(_task->count)});
    _text->setHtmlText(ColorProtocol::getColorHtml(line, RUNNING_COLOUR));
}

void MaidTaskItemRender::askState() { request(Maid::FAMILY, Maid::STATE); }

// Reading this sends a request each time, so code that only wants to look at the grid should use
// grid().
const std::shared_ptr<MaidTaskSelectedView>& MaidTaskItemRender::maidTaskSelectedView() {
    if (!_grid) _grid = std::make_shared<MaidTaskSelectedView>();
    _grid->showData();
    return _grid;
}

void MaidTaskItemRender::onAdd() {
    if (!_task || !_task->isAdd) return;
    maidTaskSelectedView();
    showGrid(true);
}

// Keeps row and grid exclusive. The parent checks make repeated calls harmless: the grid is not
// added twice, nor removed when it is not in this cell.
void MaidTaskItemRender::showGrid(bool on) {
    if (_skin) _skin->setVisible(!on);
    if (!_grid) return;
    if (on && _grid->parent() != this) addChild(_grid);
    if (!on && _grid->parent() == this) removeChild(_grid.get());
}

// The task is named to the server by its type alone. Nothing changes in the row here; it is
// redrawn when the list hands over a new item.
void MaidTaskItemRender::onEnd() {
    if (!_task) return;
    ScreenKit::request(Maid::FAMILY, Maid::CHANGE_TASK, Value::array({Value(_task->type)}));
}

void MaidTaskItemRender::destroy() {
    releaseKit();
    release();
}

// Runs from destroy() and again from the destructor, so each pointer is reset once its object is
// done with and the second run finds nothing to do. The grid is taken off the cell before it is
// destroyed.
void MaidTaskItemRender::release() {
    if (_add) _add->destroy();
    _add.reset();
    for (auto* b : {&_confirm, &_cancel}) {
        if (*b) (*b)->destroy();
        b->reset();
    }
    if (_grid) {
        ObjectUtils::removeSelf(_grid.get());
        _grid->destroy();
    }
    _grid.reset();
    _task.reset();
    _text.reset();
}

}  // namespace kestoria
