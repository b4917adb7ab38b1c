/*
 * Fills a formation list seat: showData reads the record first, clears the seat without a
 * Formation, and otherwise shows the skin and its name.
 */
#include "views/army/FormationItemRender.h"

#include "models/train/Formation.h"

namespace kestoria {

FormationItemRender::FormationItemRender(std::shared_ptr<platform::Sprite> skin) : ItemRender(std::move(skin)) {}

void FormationItemRender::showData() {
    const auto formation = _data.record<Formation>();
    if (!formation) {
        clear();
        return;
    }
    if (!skin()) return;
    skin()->setVisible(true);
    setLabel(formation->Name);
}

}  // namespace kestoria
