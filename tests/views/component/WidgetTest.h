#pragma once

#include "platform/filters/ColorMatrixFilter.h"
#include "support/StageTest.h"

#include <optional>

namespace widgettest {

// The colour matrix an object shows, or none when it has no filter.
std::optional<platform::ColorMatrixFilter::Values> matrixOf(const platform::DisplayObject& object);

// A stage with the packaged skins loaded, and the shipped configuration's default font.
class WidgetTest : public testsupport::StageTest {
protected:
    WidgetTest();
};

}  // namespace widgettest
