/*
 * Checks that each outline call leaves an object with exactly one filter, an outer glow with the
 * expected settings. Every case runs on the same label, which is given two other filters first,
 * and each call is then repeated with a null object.
 */
#include "utils/Stroker.h"

#include "platform/filters/ColorMatrixFilter.h"
#include "platform/filters/GlowFilter.h"
#include "platform/text/TextField.h"

#include <gtest/gtest.h>

#include <memory>

using kestoria::Stroker;
using platform::GlowFilter;

TEST(Stroker, OutlinesReplaceEveryFilterByOneOuterGlow) {
    auto label = std::make_shared<platform::TextField>();
    // Lambdas without captures convert to plain function pointers, so each row can fix its own
    // arguments or rely on the defaults. The custom row shows the mapping: the width 4 becomes
    // both blurs.
    const struct {
        const char* name;
        void (*apply)(platform::DisplayObject*);
        GlowFilter want;
    } cases[] = {
        {"stroke", [](platform::DisplayObject* o) { Stroker::stroke(o); }, GlowFilter(0x000000, 1, 2, 2, 255, 1)},
        {"custom", [](platform::DisplayObject* o) { Stroker::stroke(o, 0xFFCC00, 4, 0.5, 3, 2); },
         GlowFilter(0xFFCC00, 0.5, 4, 4, 3, 2)},
        {"defaultStroke", [](platform::DisplayObject* o) { Stroker::defaultStroke(o); },
         GlowFilter(0x111111, 0.9, 2, 2, 20, 1)},
    };
    for (const auto& c : cases) {
        // The old glow is there so that keeping it, or adding to it, fails the size check.
        label->setFilters({std::make_shared<platform::ColorMatrixFilter>(), std::make_shared<GlowFilter>()});
        c.apply(label.get());
        ASSERT_EQ(label->filters().size(), 1u) << c.name;
        const auto* glow = dynamic_cast<const GlowFilter*>(label->filters()[0].get());
        // Stops the test before a null glow is read.
        ASSERT_NE(glow, nullptr) << c.name;
        EXPECT_EQ(glow->color, c.want.color) << c.name;
        EXPECT_EQ(glow->alpha, c.want.alpha) << c.name;
        EXPECT_EQ(glow->blurX, c.want.blurX) << c.name;
        EXPECT_EQ(glow->blurY, c.want.blurY) << c.name;
        EXPECT_EQ(glow->strength, c.want.strength) << c.name;
        EXPECT_EQ(glow->quality, c.want.quality) << c.name;
        EXPECT_FALSE(glow->inner) << c.name;
        EXPECT_FALSE(glow->knockout) << c.name;
        c.apply(nullptr);  // ignored
    }
}
