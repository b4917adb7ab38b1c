/*
 * Fills a VIP level's row, with the level as the argument of its title text; a null record clears
 * the row instead.
 */
#include "views/topUp/RechargeIntroRender.h"

#include "platform/text/TextField.h"
#include "utils/FieldReader.h"
#include "utils/Language.h"

namespace kestoria {

void RechargeIntroRender::showData() {
    if (_data.isNull()) {
        clear();
        return;
    }
    if (!skin()) return;
    skin()->setVisible(true);
    const platform::Value& row = _data.value();
    Language::setTxtByLanID(childOf<platform::TextField>("s_title").get(), "2012,18013", {row["level"]});
    // The record already holds a full text id, such as "2012,18003", so it is passed on as it is.
    Language::setTxtByLanID(childOf<platform::TextField>("s_info").get(), FieldReader::text(row["info"]));
}

}  // namespace kestoria
