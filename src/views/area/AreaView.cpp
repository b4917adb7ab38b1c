#include "views/area/AreaView.h"

#include "utils/FieldReader.h"

namespace kestoria {

std::optional<platform::Value> AreaView::rowOf(const platform::Value& rows, int seat) {
    if (!rows.isArray()) return std::nullopt;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const platform::Value row = rows[i];
        if (FieldReader::sameValue(row[0], platform::Value(seat))) return row;
    }
    return std::nullopt;
}

void AreaView::destroy() {
    if (_panel) _panel->destroy();
    _panel.reset();
    BaseView::destroy();
}

}  // namespace kestoria
