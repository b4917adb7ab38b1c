#include "platform/text/Fonts.h"

#include "platform/text/TtfFontMeasurer.h"

namespace platform {

FontMeasurer& Fonts::measurer() {
    static TtfFontMeasurer installed;
    return installed;
}

}  // namespace platform
