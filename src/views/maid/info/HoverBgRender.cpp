/*
 * Fills a list cell from its row and moves its `bg` between frames as the pointer and the
 * selection change; the enabled flag decides which of the two has the say.
 */
#include "views/maid/info/HoverBgRender.h"

#include "utils/FieldReader.h"

namespace kestoria {

HoverBgRender::HoverBgRender(std::shared_ptr<platform::Sprite> skin, int selectedFrame)
    : ItemRender(std::move(skin)), selectedFrame_(selectedFrame) {}

void HoverBgRender::showData() {
    if (_data.isNull()) {
        clear();
        return;
    }
    if (!skin()) return;
    skin()->setVisible(true);
    setLabel(FieldReader::toText(_data.value()[1]));
}

void HoverBgRender::setSelected(bool on) {
    _selected = on;
    if (!this->skin()) return;
    setEnabled(!on);
    if (on) {
        // Selected is no unavailable choice: it keeps its colours and only takes no hover.
        setColorFilter(this->skin().get(), nullptr);
        // Calls showBg() directly, because setCurrStatus() returns early on a cell that is
        // disabled.
        showBg(selectedFrame_);
    } else {
        // Works only because setEnabled(true) has already run above.
        setCurrStatus(STATUS_NORMAL);
    }
}

void HoverBgRender::setCurrStatus(int status) {
    if (!enabled()) return;
    IconButton::setCurrStatus(status);
    showBg(status == STATUS_OVER ? 2 : 1);
}

void HoverBgRender::showBg(int frame) const {
    if (_bg) _bg->gotoAndStop(frame);
}

}  // namespace kestoria
