/*
 * Draws a page of mines and opens the card of the one tapped. updateMines turns each row into a
 * picture name, an occupier label and an own-mine flag for the base grid. A tap goes from seat
 * number to row, fills the card and pops it up.
 */
#include "views/area/MinesView.h"

#include "classes/ModelLocator.h"
#include "classes/PopWiewController.h"
#include "classes/ViewController.h"
#include "models/PlayerProxy.h"
#include "models/SystermProxy.h"
#include "models/protocol/ColorProtocol.h"
#include "platform/text/HtmlEntities.h"
#include "utils/CodeName.h"
#include "utils/FieldReader.h"
#include "views/area/ItemMineScreen.h"

#include <string>

namespace kestoria {

namespace {

enum Column : std::size_t { STYLE = 3, OCCUPIER = 4 };

}  // namespace

MinesView::MinesView() {
    setView(SKIN);
    makeSeats();
}

MinesView::~MinesView() = default;

void MinesView::updateMines(const platform::Value& rows) {
    const std::string& nickname = ModelLocator::Instance().playerProxy().Nickname;
    // The name is escaped only for the HTML label; the comparison uses it raw. The test for empty
    // keeps a free mine from counting as the player's own while the nickname is empty.
    drawRows(rows, [&nickname](const platform::Value& row) {
        const std::string occupier = FieldReader::toText(row[OCCUPIER]);
        // A free mine shows the other mark too.
        return SeatLook{CodeName::of(ItemMineScreen::MINE_PREFIX, FieldReader::toText(row[STYLE])),
                        ColorProtocol::getColorHtml(platform::HtmlEntities::escape(occupier), ColorProtocol::YELLOW),
                        !occupier.empty() && occupier == nickname};
    });
}

// Made and centred on the first call, then reused; the base's _panel points to the same card.
const std::shared_ptr<ItemMineScreen>& MinesView::panel() {
    if (!card_) {
        card_ = std::make_shared<ItemMineScreen>();
        _panel = card_;
        ViewController::setCenter(*card_);
    }
    return card_;
}

void MinesView::onClick(platform::MouseEvent& event) {
    // Seats count from 1 and 0 means no seat, so seat 1 reads row 0.
    const int n = seatAt(event);
    if (!n) return;
    const platform::Value& mines = ModelLocator::Instance().systerProxy().mines;
    if (mines.isNull()) return;
    const auto row = rowOf(mines, n - 1);
    if (!row) return;
    panel()->show(*row);
    PopWiewController::PopView(card_);
}

void MinesView::destroy() {
    card_.reset();
    AreaView::destroy();
}

}  // namespace kestoria
