/*
 * Checks what the head-up display does on the one-second ticker: it shows the server's time, asks
 * for the activity list and calls the ticket service. The tests drive the ticker with seconds(),
 * one tick a call step, and note the tick on which each request count rises.
 */
#include "views/main/MainView.h"

#include "views/main/MainViewTest.h"

#include <algorithm>

using namespace maintest;

TEST_F(MainViewTest, TheClockShowsTheServersUtcTime) {
    enter();  // the 100/1 reply set the server clock to 22:13:20 UTC
    seconds(1);
    const std::string shown = ui.textOf(*field("sys_time_txt"));
    EXPECT_EQ(shown.size(), 8u) << shown;
    // The last digit is left open, so any second from 20 to 29 passes.
    EXPECT_TRUE(shown.starts_with("22:13:2")) << shown;
}

TEST_F(MainViewTest, TheActivityListIsAskedForEvery61TicksAndTheTicketServiceEvery31) {
    enter();
    clear();
    std::vector<int> polls;
    std::vector<int> tickets;
    std::size_t ticketsSeen = 0;
    // 124 is four times 31 and just past twice 61, so both periods are seen to repeat.
    for (int tick = 1; tick <= 124; ++tick) {
        seconds(1);
        // The count runs on from clear(), so exceeding the number of polls noted means a new one
        // on this tick.
        if (count("200/15") > static_cast<int>(polls.size())) polls.push_back(tick);
        const std::size_t now = standins().web().count("/ticket/feedback.php");
        if (now > ticketsSeen) tickets.push_back(tick);
        ticketsSeen = now;
    }
    EXPECT_EQ(polls, (std::vector<int>{61, 122}));
    EXPECT_EQ(tickets, (std::vector<int>{31, 62, 93, 124}));

    // The check asks about this login.
    const auto asked = standins().web().requests();
    const auto check = std::find_if(asked.begin(), asked.end(),
                                    [](const auto& r) { return r.path == "/ticket/feedback.php"; });
    ASSERT_NE(check, asked.end());
    EXPECT_EQ(check->param("product_id"), "com.varnisk.runefolly");
    // The id of the one server in the scenario.
    EXPECT_EQ(check->param("server"), "2");
    EXPECT_EQ(check->param("player_id"), "demo");
    EXPECT_FALSE(check->param("ver").empty());

    // Back to the start screen and in with another account: the poll asks about that one.
    app().viewController().showLoginView(true);
    app().login(server(), "second", DIGEST);
    pump();
    ASSERT_NE(hud(), nullptr);
    const std::size_t before = standins().web().count("/ticket/feedback.php");
    seconds(31);
    const auto later = standins().web().requests();
    // Searched from the end, because the first account's checks are still in the list.
    const auto last = std::find_if(later.rbegin(), later.rend(),
                                   [](const auto& r) { return r.path == "/ticket/feedback.php"; });
    ASSERT_GT(standins().web().count("/ticket/feedback.php"), before);
    EXPECT_EQ(last->param("player_id"), "second");
}
