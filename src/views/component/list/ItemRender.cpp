/*
 * Shows one record as label text and the selection as a background frame. setData() only stores
 * the record, and showData() then draws or clears it.
 */
#include "views/component/list/ItemRender.h"

namespace kestoria {

ItemRender::ItemRender(std::shared_ptr<platform::Sprite> skin) : IconButton(std::move(skin)) { ItemRender::init(); }

// The children are looked up before setSelected(), which needs _bg to show the normal frame.
void ItemRender::init() {
    _label = childOf<platform::TextField>("labelTxt");
    _bg = childOf<platform::MovieClip>("bg");
    if (_bg) _bg->gotoAndStop(1);
    setSelected(false);
}

void ItemRender::showData() {
    if (_data.isNull()) {
        clear();
        return;
    }
    if (!skin()) return;
    skin()->setVisible(true);
    // A shared record holds no value: it has no text form.
    setLabel(_data.value().isNull() ? std::string() : _data.value().toString());
}

void ItemRender::clear() {
    if (!skin()) return;
    setLabel("");
    skin()->setVisible(false);
}

std::string ItemRender::label() const { return _label ? _label->text() : std::string(); }

void ItemRender::setLabel(std::string_view text) {
    if (_label) _label->setHtmlText(text);
}

void ItemRender::setSelected(bool on) {
    _selected = on;
    if (_bg) _bg->gotoAndStop(on ? 2 : 1);
}

void ItemRender::setWidth(int width) {
    if (_bg) _bg->setWidth(width);
    if (_label) _label->setWidth(width);
}

// Drops the record and the child handles; label() then gives an empty string and setLabel() does
// nothing, since both test _label.
void ItemRender::destroy() {
    _data = {};
    _label.reset();
    _bg.reset();
    IconButton::destroy();
}

}  // namespace kestoria
