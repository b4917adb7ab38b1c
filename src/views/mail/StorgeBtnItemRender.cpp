/*
 * Fills a tab button from its record: setData() only stores the record, and showData() then turns
 * its label id into text or, for a null record, empties and hides the button.
 */
#include "views/mail/StorgeBtnItemRender.h"

#include "utils/Language.h"

namespace kestoria {

StorgeBtnItemRender::StorgeBtnItemRender(std::shared_ptr<platform::Sprite> skin) : TextButton(std::move(skin)) {}

void StorgeBtnItemRender::showData() {
    if (_data.isNull()) {
        clear();
        return;
    }
    if (!skin()) return;
    // An earlier null record may have left this seat hidden by clear().
    skin()->setVisible(true);
    setLabel(Language::getLanguage(_data.field("label").toString()));
}

void StorgeBtnItemRender::clear() {
    if (!skin()) return;
    setLabel("");
    skin()->setVisible(false);
}

void StorgeBtnItemRender::setSelected(bool on) {
    _selected = on;
    setEnabled(!on);
}

void StorgeBtnItemRender::destroy() {
    _data = {};
    TextButton::destroy();
}

}  // namespace kestoria
