#include "views/chat/ChatView.h"

#include "classes/ViewController.h"
#include "views/AlertController.h"
#include "views/chat/ChatTest.h"
#include "views/fight/SliverWarView.h"
#include "support/LaidOutText.h"
#include "support/PeakMemory.h"
#include "views/main/MainView.h"

#include <algorithm>

using namespace chattest;
using kestoria::ChatView;

namespace {

class ChatViewTest : public ChatTest {};

const std::string P = "<P ALIGN=\"LEFT\"><FONT FACE=\"宋体\" SIZE=\"20\" COLOR=\"";
const std::string Q = "\" LETTERSPACING=\"1\" KERNING=\"0\">";
const std::string E = "</FONT></P>";

}  // namespace

TEST_F(ChatViewTest, IsMadeClosedOnTheServerChannelWithTheAllTabAndAsksToJoinAndForItsHistory) {
    enter();
    // Made by the login that found a character: 201/4 and 201/5, then 201/4 again from reStart.
    const auto sent = [this] {
        Lines chat;
        for (const auto& p : packets()) {
            if (p.command1 == 201) chat.push_back(std::to_string(p.command1) + "/" + std::to_string(p.command2));
        }
        return chat;
    }();
    EXPECT_EQ(sent, (Lines{"201/4", "201/5", "201/4"}));

    auto* hud = dynamic_cast<kestoria::MainView*>(app().viewController().levelFirstView().get());
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(chat().parent(), hud);
    EXPECT_TRUE(part("charBtu")->visible());
    EXPECT_FALSE(part("charPannelMc")->visible());
    EXPECT_FALSE(panel("popo_mc")->visible());

    EXPECT_EQ(chat().sendingChannel().id, 1);
    EXPECT_EQ(chat().shownChannel(), 1);
    EXPECT_EQ(chat().whisperTarget(), "");
    EXPECT_EQ(ui.textOf(*panel("currBtn/labelTxt")), "Server");
    EXPECT_EQ(field("currBtn/labelTxt")->getTextFormat(0, 1).color, 0xFF9966u);
    // The shown channel's tab is disabled on frame 2, the others enabled on frame 1.
    EXPECT_EQ(frameOf("serverBtu"), 2);
    EXPECT_EQ(frameOf("guideBtu"), 1);
    EXPECT_EQ(frameOf("whisperBtu"), 1);

    const struct {
        const char* child;
        const char* label;
    } labels[] = {{"serverBtu", "ALL"}, {"guideBtu", "Guild"}, {"whisperBtu", "Whisper"},
                  {"blacklistBtn", "Blacklist"}, {"enterBtn", "Send"},
                  // The picker: whisper, server and guild channel in their line colours.
                  {"popo_mc/item1/labelTxt", "Whisper"}, {"popo_mc/item2/labelTxt", "Server"},
                  {"popo_mc/item3/labelTxt", "Guild"}};
    for (const auto& l : labels) {
        const auto found = ui.find(*part("charPannelMc"), l.child);
        ASSERT_TRUE(found) << l.child;
        const auto* text = dynamic_cast<const platform::TextField*>(found.get());
        EXPECT_EQ(text ? ui.textOf(*text) : ui.textOf(*ui.get(*found, "labelTxt")), l.label) << l.child;
    }
    EXPECT_EQ(field("popo_mc/item1/labelTxt")->getTextFormat(0, 1).color, 0x66FFFFu);
    EXPECT_EQ(field("popo_mc/item3/labelTxt")->getTextFormat(0, 1).color, 0x66CC66u);

    const auto input = field("messageTxt");
    EXPECT_EQ(input->type(), platform::TextFieldType::Input);
    EXPECT_EQ(input->maxChars(), 80);
    EXPECT_EQ(input->text(), "");
    const auto list = field("messagelist");
    EXPECT_EQ(list->filters().size(), 1u);
    EXPECT_EQ(list->defaultTextFormat().font, "宋体");
    EXPECT_EQ(list->defaultTextFormat().size, 20);
    EXPECT_EQ(list->defaultTextFormat().letterSpacing, 1);
}

TEST_F(ChatViewTest, BuildsEachChannelsLineAndDropsUnknownChannels) {
    enter();
    const std::string link = "<a href='event:";
    const struct {
        std::vector<Value> record;
        std::string markup;  // empty: dropped
        bool system;
    } cases[] = {
        {{0, "Mira", "Alder", "hi there", 2},
         P + "#66FFFF" + Q + "[W][" + link + "Mira'>Mira</a>] whispers to [" + link + "Alder'>Alder</a>]:hi there" + E,
         false},
        {{1, "Mira", "", "hello", 1},
         P + "#FF9966" + Q + "[S][" + link + "Mira'><font color=\"#794aff\">Mira</font></a>]: hello" + E, false},
        {{2, "Bryn", "Oakshield", "muster", 0},
         P + "#66CC66" + Q + "[G][" + link + "Bryn'><font color=\"#33FF66\">Bryn</font></a>][Oakshield]: muster" + E,
         false},
        // A faction outside 0 to 2 leaves the name without a colour.
        {{1, "Cato", "", "x", 7}, P + "#FF9966" + Q + "[S][" + link + "Cato'><font color=\"\">Cato</font></a>]: x" + E,
         false},
        // A system line's text is the server's markup.
        {{3, "System", "", "<b>Up</b> now", 0},
         P + "#CCCC66" + Q + "[System][" + link + "System'><font color=\"#33FF66\">System</font></a>]: <b>Up</b> now" + E,
         true},
        {{4, "Ghost", "", "boo", 0}, "", false},
        {{-1, "Ghost", "", "boo", 0}, "", false},
        {{"1", "Ghost", "", "boo", 0}, P + "#FF9966" + Q + "[S][" + link + "Ghost'><font color=\"#33FF66\">Ghost</font></a>]: boo" + E, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testsupport::ValueText::describe(c.record[1]) + " on " + testsupport::ValueText::describe(c.record[0]));
        const std::string barBefore = ui.textOf(*part("charBtu/label_txt"));
        const auto chatBefore = chat().chatLines().size();
        const auto systemBefore = chat().systemLines().size();
        std::vector<testsupport::ScriptField> fields(c.record.begin(), c.record.end());
        game().push(ScriptPacket(201, 7, std::move(fields)));
        pump();
        if (c.markup.empty()) {
            EXPECT_EQ(chat().chatLines().size(), chatBefore);
            EXPECT_EQ(chat().systemLines().size(), systemBefore);
            EXPECT_EQ(ui.textOf(*part("charBtu/label_txt")), barBefore);
            continue;
        }
        EXPECT_EQ(c.system ? chat().systemLines().back() : chat().chatLines().back(), c.markup);
        EXPECT_EQ(chat().chatLines().size() + chat().systemLines().size(), chatBefore + systemBefore + 1);
    }
    EXPECT_EQ(ui.textOf(*part("charBtu/label_txt")), "[S][Ghost]: boo");
    EXPECT_EQ(ui.textOf(*field("sysMessageList")), "[System][System]: Up now");
}

TEST_F(ChatViewTest, HistoryRowsComeInOrderAndRowsOfNoChannelAreDropped) {
    enter(scenario(Value::array({Value::array({1, "Mira", "", "first", 2}), Value::array({9, "Ghost", "", "boo", 0}), Value::array({2, "Bryn", "", "second", 0}),
                                 Value::array({3, "System", "", "third", 0})})));
    ASSERT_EQ(chat().chatLines().size(), 2u);
    EXPECT_NE(chat().chatLines()[0].find("first"), std::string::npos);
    EXPECT_NE(chat().chatLines()[1].find("second"), std::string::npos);
    ASSERT_EQ(chat().systemLines().size(), 1u);
    // At start the sending and the shown channel are 1: every history line is in the list.
    EXPECT_EQ(listText(), "[S][Mira]: first\r[G][Bryn]: second");
    EXPECT_EQ(ui.textOf(*part("charBtu/label_txt")), "[System][System]: third");
}

TEST_F(ChatViewTest, ATypedNameShowsAsTypedAndItsLinkNamesItExactly) {
    enter();
    line(1, "O'Neil<b>", "", "<i>hi</i> & bye", 1);
    openPanel();
    EXPECT_EQ(listText(), "[S][O'Neil<b>]: <i>hi</i> & bye");
    ui.followLink(*field("messagelist"), "O'Neil<b>");
    ASSERT_TRUE(chat().whisperView());
    EXPECT_EQ(chat().whisperView()->parent(), &chat());
    EXPECT_EQ(chat().whisperView()->getFriend(), "O'Neil<b>");
    EXPECT_EQ(ui.textOf(*of(*chat().whisperView(), "messageTxt")), "What do you want to do to O'Neil<b>?");

    // Links in the system box do nothing.
    line(3, "System", "", "<a href='event:Trap'>see</a>");
    ui.followLink(*field("sysMessageList"), "Trap");
    EXPECT_EQ(chat().whisperView()->getFriend(), "O'Neil<b>");

    // The player's own name opens nothing.
    ui.tap(*of(*chat().whisperView(), "closeBtn"));
    line(1, "Alder", "", "me", 1);
    ui.followLink(*field("messagelist"), "Alder");
    EXPECT_EQ(chat().whisperView()->parent(), nullptr);
}

TEST_F(ChatViewTest, TheRingsKeepFiftyChatLinesAndFiveSystemLinesAndTheirFieldsFollow) {
    enter();
    openPanel();
    for (int i = 1; i <= 51; ++i) line(1, "Mira", "", "line " + std::to_string(i), 2);
    ASSERT_EQ(chat().chatLines().size(), 50u);
    EXPECT_NE(chat().chatLines().front().find("line 2<"), std::string::npos);
    const std::string list = listText();
    EXPECT_EQ(list.find("line 1\r"), std::string::npos);
    EXPECT_EQ(list.rfind("[S][Mira]: line 2\r", 0), 0u);
    EXPECT_NE(list.find("line 51"), std::string::npos);
    // The list stands at its end.
    EXPECT_EQ(field("messagelist")->scrollV(), field("messagelist")->maxScrollV());
    EXPECT_GT(field("messagelist")->maxScrollV(), 1);

    for (int i = 1; i <= 6; ++i) line(3, "System", "", "notice " + std::to_string(i));
    ASSERT_EQ(chat().systemLines().size(), 5u);
    const std::string box = ui.textOf(*field("sysMessageList"));
    EXPECT_EQ(box.find("notice 1"), std::string::npos);
    EXPECT_EQ(box.rfind("[System][System]: notice 2", 0), 0u);
    EXPECT_EQ(chat().chatLines().size(), 50u);  // system lines leave the chat ring alone
}

TEST_F(ChatViewTest, ALiveLineOfAnotherChannelShowsOnTheBarAtOnceAndInTheListAfterATab) {
    enter();
    openPanel();
    line(1, "Mira", "", "server line", 2);
    line(2, "Bryn", "Oakshield", "guild line", 0);
    EXPECT_EQ(ui.textOf(*part("charBtu/label_txt")), "[G][Bryn][Oakshield]: guild line");
    EXPECT_EQ(listText(), "[S][Mira]: server line");
    // The live line set the shown channel to 2 without redrawing the tabs: ALL stays disabled.
    EXPECT_EQ(chat().shownChannel(), 2);
    tapPanel("serverBtu");
    EXPECT_EQ(listText(), "[S][Mira]: server line");
    tapPanel("guideBtu");
    EXPECT_EQ(listText(), "[G][Bryn][Oakshield]: guild line");
    EXPECT_EQ(frameOf("guideBtu"), 2);
    EXPECT_EQ(frameOf("serverBtu"), 1);
    tapPanel("serverBtu");
    EXPECT_EQ(listText(), "[S][Mira]: server line\r[G][Bryn][Oakshield]: guild line");
    tapPanel("whisperBtu");
    EXPECT_EQ(listText(), "");
}

TEST_F(ChatViewTest, SendsOnTheSendingChannelAndRefusesWhatItMust) {
    enter(scenario(), "Oakshield");
    openPanel();
    say("");
    EXPECT_EQ(sent(), "nothing");

    // The input takes letters, digits, "_", the space and the two East Asian blocks only.
    field("messageTxt")->typeText("Hi <b>'x'/\\ é中한_9");
    EXPECT_EQ(field("messageTxt")->text(), "Hi bx 中한_9");
    tapPanel("enterBtn");
    EXPECT_EQ(sent(), "[1, \"\", \"Hi bx 中한_9\"]");
    EXPECT_EQ(field("messageTxt")->text(), "");
    EXPECT_TRUE(chat().chatLines().empty());  // nothing enters the rings on sending

    // 80 characters go whole; the 81st is not taken.
    const std::string eighty(80, 'a');
    say(eighty + "b");
    EXPECT_EQ(sent(), "[1, \"\", \"" + eighty + "\"]");

    // A text set longer than 500 units is cut to 500, never inside a surrogate pair.
    for (const auto& [text, kept] : std::vector<std::pair<std::string, std::string>>{
             {std::string(600, 'c'), std::string(500, 'c')},
             {std::string(499, 'c') + "😀😀", std::string(499, 'c')}}) {
        field("messageTxt")->setText(text);
        tapPanel("enterBtn");
        EXPECT_EQ(sent(), "[1, \"\", \"" + kept + "\"]");
    }

    // The guild channel, picked in the picker.
    tapPanel("currBtn");
    EXPECT_TRUE(panel("popo_mc")->visible());
    tapPanel("popo_mc/item3");
    EXPECT_FALSE(panel("popo_mc")->visible());
    EXPECT_EQ(ui.textOf(*panel("currBtn/labelTxt")), "Guild");
    EXPECT_EQ(field("currBtn/labelTxt")->getTextFormat(0, 1).color, 0x66CC66u);
    EXPECT_EQ(chat().shownChannel(), 2);
    EXPECT_EQ(frameOf("guideBtu"), 2);
    say("to the guild");
    EXPECT_EQ(sent(), "[2, \"\", \"to the guild\"]");

    // Without a guild: the alert, the input emptied, nothing sent.
    status("");
    clear();
    say("lost");
    EXPECT_EQ(alert(), "Join a guild to talk in the guild channel.");
    EXPECT_EQ(field("messageTxt")->text(), "");
    EXPECT_EQ(requests(), Lines{});
}

TEST_F(ChatViewTest, ThePanelLiftsTheChatOverTheWindowsAndClosingPutsItBack) {
    enter();
    auto& views = app().viewController();
    auto* hud = dynamic_cast<kestoria::MainView*>(views.levelFirstView().get());
    const int depth = hud->getChildIndex(&chat());
    openPanel();
    const auto& layer = views.levelThirdLayer();
    EXPECT_EQ(chat().parent(), layer.get());
    EXPECT_EQ(layer->getChildIndex(&chat()), layer->numChildren() - 1);
    EXPECT_TRUE(part("charPannelMc")->visible());
    EXPECT_FALSE(part("charBtu")->visible());
    tapPanel("closeBtu");
    EXPECT_EQ(chat().parent(), hud);
    EXPECT_EQ(hud->getChildIndex(&chat()), depth);
    EXPECT_FALSE(part("charPannelMc")->visible());
    EXPECT_TRUE(part("charBtu")->visible());

    // Open through a battle: the head-up display is gone, so closing leaves the chat off the
    // screen, and the next head-up display takes it.
    openPanel();
    views.showFight(Value::array());
    pump();
    EXPECT_EQ(chat().parent(), layer.get());
    tapPanel("closeBtu");
    EXPECT_EQ(chat().parent(), nullptr);
    views.showMain();
    pump();
    auto* next = dynamic_cast<kestoria::MainView*>(views.levelFirstView().get());
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(chat().parent(), next);

    // A head-up display made while the panel is open keeps the chat when it closes.
    openPanel();
    views.showFight(Value::array());
    views.showMain();
    pump();
    auto* third = views.levelFirstView().get();
    EXPECT_EQ(chat().parent(), third);
    ui.tap(*panel("closeBtu"));
    EXPECT_EQ(chat().parent(), third);
    EXPECT_TRUE(part("charBtu")->visible());

    // The holder gone, the gold-mine war screen at level one takes the chat.
    openPanel();
    views.showGoldWarView();
    pump();
    ui.tap(*panel("closeBtu"));
    EXPECT_EQ(chat().parent(), views.levelFirstView().get());
    EXPECT_TRUE(dynamic_cast<kestoria::SliverWarView*>(views.levelFirstView().get()));
}

TEST_F(ChatViewTest, ReStartAsksToJoinAgainAndTakesTheChatOffTheScreenKeepingWhatItHolds) {
    enter();
    line(1, "Mira", "", "kept", 2);
    openPanel();
    tapPanel("currBtn");
    tapPanel("popo_mc/item3");
    clear();
    chat().reStart();
    pump();
    EXPECT_EQ(requests(), Lines{"201/4"});
    EXPECT_EQ(chat().parent(), nullptr);
    EXPECT_EQ(chat().chatLines().size(), 1u);
    EXPECT_EQ(chat().sendingChannel().id, 2);
    EXPECT_TRUE(part("charPannelMc")->visible());
}

TEST_F(ChatViewTest, TheBlacklistIsEmptiedBySessionLoginsWhileSubscribed) {
    enter();
    const auto blockMira = [this] {
        line(1, "Mira", "", "hi", 2);
        if (!part("charPannelMc")->visible()) openPanel();
        ui.followLink(*field("messagelist"), "Mira");
        ui.tap(*of(*chat().whisperView(), "pingbiBtn"));
        pump();
        ASSERT_EQ(chat().blacklist(), Lines{"Mira"});
    };
    blockMira();
    game().push(ScriptPacket(200, 23, {true, "", true}));
    pump();
    EXPECT_TRUE(chat().blacklist().empty());

    // A failed login unsubscribes until the next 200/24 reply.
    blockMira();
    game().push(ScriptPacket(200, 23, {false, "Wrong password"}));
    pump();
    ASSERT_EQ(alert(), "Wrong password");
    ui.tap(*ui.get(*kestoria::AlertController::Instance()->dis(), "button_close"));
    pump();
    game().push(ScriptPacket(200, 23, {true, "", true}));
    pump();
    EXPECT_EQ(chat().blacklist(), Lines{"Mira"});
    game().push(ScriptPacket(200, 24, {true, "", 0, "demo", "4012,0001", true, 99, -1, "", 0}));
    pump();
    game().push(ScriptPacket(200, 23, {true, "", true}));
    pump();
    EXPECT_TRUE(chat().blacklist().empty());
}

// What a record brings is cut as it is read: a message to its first 500 characters (a pair never
// split), names and the label to 64. Markup a system line carries nests no deeper than the text
// reader keeps; the lines take memory in proportion to what is kept, not to what was sent.
TEST_F(ChatViewTest, HostileLinesAreCutToTheirBoundsBeforeTheyAreBuilt) {
    enter();
    openPanel();
    const std::string name(100, 'N');
    std::string message = std::string(499, 'm') + "\xF0\x9F\x98\x80" + std::string(100000, 'x');  // a pair at 499
    line(1, name, "", message, 2);
    const std::string list = listText();
    EXPECT_EQ(list, "[S][" + std::string(64, 'N') + "]: " + std::string(499, 'm')) << list.size();
    line(2, "Mira", name, "guild");
    const std::string guildLine = chat().chatLines().back();
    EXPECT_NE(guildLine.find("[" + std::string(64, 'N') + "]: guild"), std::string::npos) << guildLine;
    EXPECT_EQ(guildLine.find(std::string(65, 'N')), std::string::npos);

    testsupport::PeakMemory peak;
    std::string tags;
    std::string nested;
    for (int i = 0; i < 10000; ++i) tags += "<b>t</b>";
    for (int i = 0; i < 5000; ++i) nested += "<font color='#ff0000'><b>";
    for (int i = 0; i < 20; ++i) {
        line(1, "Mira", "", std::string(100000, 'x'), 2);
        line(3, "System", "", tags);
        line(3, "System", "", nested + "deep");
    }
    if (peak.measurable()) {
        EXPECT_LT(*peak.growth(), std::size_t{32} << 20);
    }
    ASSERT_EQ(chat().systemLines().size(), 5u);
    // 500 characters of nested tags: 32 kept as formats, the rest shown as the text they are.
    const std::string box = ui.textOf(*field("sysMessageList"));
    EXPECT_NE(box.find("<font color='#ff0000'><b>"), std::string::npos);
    EXPECT_EQ(box.find("deep"), std::string::npos);
    EXPECT_LE(ui.textOf(*part<platform::TextField>("charBtu/label_txt")).size(), 600u);
}

// Each new line is laid out on its own and the oldest taken off the top; what the list draws is
// what laying out every kept line afresh draws.
TEST_F(ChatViewTest, TheListLaysOutEachNewLineAsAFreshLayoutOfTheKeptLinesWould) {
    enter();
    openPanel();
    const auto list = field("messagelist");
    const auto afresh = [&list](const std::vector<std::string>& lines) {
        auto f = std::make_shared<platform::TextField>();
        f->setDefaultTextFormat(list->defaultTextFormat());
        f->setMultiline(list->multiline());
        f->setWordWrap(list->wordWrap());
        f->setScaleX(list->scaleX());
        f->setScaleY(list->scaleY());
        f->setWidth(list->width());
        f->setHeight(list->height());
        std::string markup;
        for (const auto& line : lines) markup += line;
        f->setHtmlText(markup);
        f->setScrollV(f->maxScrollV());
        return f;
    };
    for (int i = 1; i <= 60; ++i) {
        const std::string text = i % 7 == 0 ? std::string(300, 'w') : "line " + std::to_string(i) + " of many words";
        line(1, "Mira" + std::to_string(i % 3), i % 5 == 0 ? "Oakshield" : "", text, i % 3);
        const auto want = afresh(chat().chatLines());
        ASSERT_EQ(testsupport::laidOut(*list), testsupport::laidOut(*want)) << "after line " << i;
        ASSERT_EQ(list->scrollV(), want->scrollV()) << "after line " << i;
    }
    EXPECT_EQ(listText().rfind("[S][Mira2]: line 11 of", 0), 0u);
    // Another tab and back: the list is built again, and goes on a line at a time.
    tapPanel("whisperBtu");
    EXPECT_EQ(listText(), "");
    tapPanel("serverBtu");
    line(1, "Bryn", "", "after the tabs", 0);
    EXPECT_EQ(testsupport::laidOut(*list), testsupport::laidOut(*afresh(chat().chatLines())));
}
