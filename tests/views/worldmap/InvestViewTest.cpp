#include "views/worldmap/WorldMapTest.h"

#include "utils/Language.h"
#include "views/AlertController.h"
#include "views/component/list/ListComponet.h"
#include "views/worldmap/InvestView.h"
#include "views/worldmap/WorldMapItemView.h"

namespace worldmaptest {
namespace {

using kestoria::Language;

class InvestTest : public WorldMapTest {
protected:
    // The map with "2003,0001" open to investing, whose offers are these.
    void enterWithOffers(const Value& offers) {
        Scenario s = scenario();
        world(s, {{"2003,0001", 0, 3}});
        s.game.on(209, 4).send(209, 4, {true, "", offers});
        enter(s);
        open();
        tapOnMap(city("2003,0001"));
        clear();
        tapButton(*map()->itemWorldMapScreen()->iconGroup(), "Invest");
    }
    [[nodiscard]] kestoria::InvestView& invest() const { return *map()->investView(); }
    [[nodiscard]] bool shown() const { return map()->investView() && invest().stage() != nullptr; }
    [[nodiscard]] const platform::Sprite& seat(std::size_t n) const { return *invest().list()->seats()[n]->skin(); }
    [[nodiscard]] std::vector<std::string> seatTexts() const {
        std::vector<std::string> texts;
        for (std::size_t n = 0; n < kestoria::InvestView::SEATS; ++n) {
            texts.push_back(seat(n).visible() ? ui.textOf(*ui.get(seat(n), "labelTxt")) : "(hidden)");
        }
        return texts;
    }
    [[nodiscard]] static Value offer(double id, int amount, int price) { return Value::array({id, amount, price}); }
    [[nodiscard]] static std::string offerText(const char* amount, const char* price) {
        return Language::getLanguage("2012,15025", {amount, price});
    }
};

// Invest closes the city pop-up and asks for the city's offers; two offers fill two seats and
// leave the third hidden. With 500 silver an offer of 501 is refused with a notice and nothing
// sent; one of 500 is invested in at once with its id as it came, which closes the pop-up and
// brings a new world state.
TEST_F(InvestTest, AnOfferWithinTheSilverHeldIsInvestedAtOnceADearerOneRefused) {
    enterWithOffers(Value::array({offer(9101, 10, 500), offer(9102, 20, 501)}));
    EXPECT_EQ(map()->itemWorldMapScreen()->stage(), nullptr);
    ASSERT_TRUE(shown());
    EXPECT_EQ(sent(209, 4), (Lines{fields(Value::array({"2003,0001"}))}));
    EXPECT_EQ(seatTexts(), (std::vector<std::string>{offerText("10", "500"), offerText("20", "501"), "(hidden)"}));

    clear();
    ui.tap(seat(1));
    pump();
    EXPECT_EQ(alert(), Language::getLanguage("2012,15026"));
    EXPECT_TRUE(sent(209, 5).empty());
    EXPECT_TRUE(shown());
    ui.tap(*kestoria::AlertController::Instance()->closeButton()->skin());

    ui.tap(seat(0));
    pump();
    EXPECT_FALSE(shown());
    ASSERT_EQ(sent(209, 5).size(), 1U);
    const auto invested = game().last(209, 5);
    EXPECT_EQ(invested->fields[0], Value("2003,0001"));
    EXPECT_TRUE(invested->fields[1].isNumber());
    EXPECT_EQ(invested->fields[1], Value(9101));
    EXPECT_EQ(sent(202, 1).size(), 1U);
    EXPECT_FALSE(invest().list()->seats()[0]->selected());
}

// Of five offers only the first three are shown.
TEST_F(InvestTest, OnlyTheFirstThreeOffersAreShown) {
    Value offers = Value::array();
    for (int i = 1; i <= 5; ++i) offers.push(offer(9100 + i, i * 10, i * 100));
    enterWithOffers(offers);
    EXPECT_EQ(seatTexts(), (std::vector<std::string>{offerText("10", "100"), offerText("20", "200"),
                                                     offerText("30", "300")}));
}

}  // namespace
}  // namespace worldmaptest
