/*
 * Builds the small clip tree that the list tests use as a row's skin, and registers it under a
 * class name for lists that create their own rows.
 */
#include "RowSkin.h"

#include "platform/assets/ClassRegistry.h"
#include "platform/text/TextField.h"
#include "support/StageTest.h"

namespace listtest {

std::shared_ptr<platform::MovieClip> rowSkin(const std::string& name, double w, double h) {
    auto skin = testsupport::clip(name, w, h);
    skin->addChild(testsupport::clip("bg", w, h, 2));
    auto label = std::make_shared<platform::TextField>();
    label->setName("labelTxt");
    label->setWidth(w);
    // The label's height is fixed at 20 and does not follow h; only its width follows the row.
    label->setHeight(20);
    skin->addChild(label);
    return skin;
}

void registerRowClass() {
    platform::ClassRegistry::registerClass(std::string(ROW_CLASS), [] { return rowSkin("row", 100, 50); });
}

}  // namespace listtest
