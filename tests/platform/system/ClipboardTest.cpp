#include "platform/system/Clipboard.h"

#include "support/ManualClock.h"

#include <gtest/gtest.h>

namespace {

class ClipboardTest : public testsupport::ManualClockTest {};

}  // namespace

TEST_F(ClipboardTest, HeadlessItKeepsTheLastTextSet) {
    EXPECT_EQ(platform::Clipboard::text(), "");
    platform::Clipboard::setText("http://site.example/fight-s1-42.aspx");
    platform::Clipboard::setText("http://site.example/fight-s1-43.aspx");
    EXPECT_EQ(platform::Clipboard::text(), "http://site.example/fight-s1-43.aspx");
}
