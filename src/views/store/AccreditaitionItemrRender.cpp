/*
 * Fills one seat from a record and moves its background clip between frames 1 and 2 to show
 * selection. A record makes the seat visible and loads its picture, while null data goes to
 * clear(), which empties and hides it. The children found in init() may be null, so each use
 * checks them.
 */
#include "views/store/AccreditaitionItemrRender.h"

#include "platform/display/MovieClip.h"
#include "utils/FieldReader.h"
#include "utils/ObjectUtils.h"
#include "views/component/IconSeat.h"

namespace kestoria {

AccreditaitionItemrRender::AccreditaitionItemrRender(std::shared_ptr<platform::Sprite> skin)
    : ItemRender(std::move(skin)) {
    // Called here because a base constructor cannot reach this class's override; init() returns at
    // once if the frame was already found.
    init();
}

void AccreditaitionItemrRender::init() {
    if (_frame || !skin()) return;
    if (auto icon = childOf<platform::Sprite>("iconMc")) _icon = std::make_unique<IconSeat>(std::move(icon));
    if (auto small = childOf<platform::Sprite>("smallIcon")) _small = std::make_unique<IconSeat>(std::move(small));
    _frame = childOf<platform::MovieClip>("bgMc");
    if (_frame) _frame->gotoAndStop(1);
}

std::string AccreditaitionItemrRender::artOf(int option) {
    // The number is padded to two digits: option 3 gives accred_3002_0004 and option 9 gives
    // accred_3002_0010.
    const int n = option + 1;
    return "accred_3002_00" + std::string(n < 10 ? "0" : "") + std::to_string(n);
}

void AccreditaitionItemrRender::showData() {
    if (_data.isNull() || !skin()) {
        clear();
        return;
    }
    skin()->setVisible(true);
    const platform::Value record = _data.value();
    if (_icon) _icon->addDis(ObjectUtils::GetInstanceByClassName(artOf(FieldReader::toWhole(record[0]))));
    if (_frame) _frame->gotoAndStop(1);
}

void AccreditaitionItemrRender::clear() {
    if (!skin()) return;
    if (_icon) _icon->addDis(nullptr);
    skin()->setVisible(false);
}

void AccreditaitionItemrRender::setSelected(bool on) {
    if (_data.isNull()) return;
    _selected = on;
    if (_frame) _frame->gotoAndStop(on ? 2 : 1);
}

void AccreditaitionItemrRender::destroy() {
    for (auto* seat : {&_icon, &_small}) {
        if (*seat) (*seat)->destroy();
        seat->reset();
    }
    _frame.reset();
    ItemRender::destroy();
}

}  // namespace kestoria
