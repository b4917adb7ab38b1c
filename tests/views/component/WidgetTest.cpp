/*
 * Gives the widget tests a reader for an object's colour filter and a fixture that loads the
 * packaged skins and sets the default font.
 */
#include "WidgetTest.h"

#include "platform/assets/AssetLibrary.h"
#include "platform/io/AssetsRoot.h"
#include "utils/ConfigUtils.h"

#include <gtest/gtest.h>

namespace widgettest {

std::optional<platform::ColorMatrixFilter::Values> matrixOf(const platform::DisplayObject& object) {
    if (object.filters().empty()) return std::nullopt;
    EXPECT_EQ(object.filters().size(), 1u);
    const auto* m = dynamic_cast<const platform::ColorMatrixFilter*>(object.filters()[0].get());
    EXPECT_NE(m, nullptr) << "a colour matrix";
    // A filter of another kind has already failed the test above, and returning none avoids
    // reading through a null pointer.
    return m ? std::optional(m->matrix) : std::nullopt;
}

WidgetTest::WidgetTest() {
    EXPECT_TRUE(platform::AssetLibrary::instance().loadFolder(platform::AssetsRoot::path() / "skins").empty());
    kestoria::ConfigUtils::setXML(R"(<config><item id="DefaultFont">Arial</item></config>)");
}

}  // namespace widgettest
