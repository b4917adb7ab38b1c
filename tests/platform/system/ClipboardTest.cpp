/*
 * Checks that the clipboard keeps text in memory by itself and hands both setting and reading to a
 * store while one is installed.
 */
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

TEST_F(ClipboardTest, AnInstalledStoreTakesAndGivesTheTextUntilUninstalled) {
    struct Recorded : platform::Clipboard::Store {
        // The brackets mark text that went through this store, so it cannot be mistaken for the
        // text kept in memory.
        void setText(std::string_view t) override { text_ = "[" + std::string(t) + "]"; }
        [[nodiscard]] std::string text() const override { return text_; }
        std::string text_ = "from the system";
    } store;
    platform::Clipboard::setText("kept in memory");
    platform::Clipboard::setStore(&store);
    EXPECT_EQ(platform::Clipboard::text(), "from the system");
    platform::Clipboard::setText("copied");
    EXPECT_EQ(store.text_, "[copied]");
    EXPECT_EQ(platform::Clipboard::text(), "[copied]");
    // Uninstalled before the local store goes out of scope. The text from before the installation
    // returns, so "copied" went to the store alone.
    platform::Clipboard::setStore(nullptr);
    EXPECT_EQ(platform::Clipboard::text(), "kept in memory");
}
