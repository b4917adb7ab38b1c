/*
 * One measurer, built on first use, answers both calls, so measuring and drawing share its opened
 * files.
 */
#include "platform/text/Fonts.h"

#include "platform/text/TtfFontMeasurer.h"

namespace platform {

namespace {

TtfFontMeasurer& installed() {
    static TtfFontMeasurer measurer;
    return measurer;
}

}  // namespace

FontMeasurer& Fonts::measurer() { return installed(); }

FontFiles& Fonts::files() { return installed().files(); }

}  // namespace platform
