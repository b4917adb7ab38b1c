/*
 * Fills the card from one row, whose column positions the derived card passes in. Showing a row
 * stores it, writes the texts, starts the countdown and rebuilds the single button; afterwards the
 * countdown's callbacks rewrite only the time text.
 */
#include "views/area/OccupiedCard.h"

#include "classes/ModelLocator.h"
#include "models/PlayerProxy.h"
#include "models/protocol/UIShowProtocol.h"
#include "platform/text/HtmlEntities.h"
#include "platform/text/TextField.h"
#include "utils/FieldReader.h"
#include "utils/Language.h"
#include "utils/TimeChange.h"
#include "views/component/IconGroup.h"
#include "views/component/TextButton.h"

#include <cmath>

namespace kestoria {

namespace {

constexpr std::string_view PRODUCTION = "2012,15008";
constexpr std::string_view TIME_LEFT = "2012,15009";
constexpr std::string_view OCCUPIER = "2012,15113";

}  // namespace

OccupiedCard::OccupiedCard(std::string_view skin, Columns columns, double gap)
    : ItemSceen(skin), columns_(columns), gap_(gap) {}

OccupiedCard::~OccupiedCard() = default;

std::string OccupiedCard::id() const { return FieldReader::toText(row_[columns_.id]); }

void OccupiedCard::show(const platform::Value& row) {
    // Stored first, since the lines below and id() read from the kept copy.
    row_ = row;
    const std::string occupier = FieldReader::toText(row_[columns_.occupier]);
    setChildText("s_production",
                 Language::getLanguage(PRODUCTION, {row_[columns_.production]}));
    // A name Ann at level 12 gives "Ann  Lv.12"; with no occupier the caption gets an empty value
    // and no level.
    setChildText("s_occupier",
                 Language::getLanguage(OCCUPIER, {occupier.empty() ? std::string()
                                                                   : platform::HtmlEntities::escape(occupier) + "  Lv." +
                                                                         FieldReader::toText(row_[columns_.level])}));
    // When no countdown starts, the time is emptied here, or the text of the row shown before
    // would stay.
    if (!countdown_.startUntil(FieldReader::number(row_[columns_.end]))) showTime(false);
    if (!iconGroup_) return;
    // Cleared first, or each show would add one more button.
    iconGroup_->removeAllItem();
    const bool own = occupier == ModelLocator::Instance().playerProxy().Nickname;
    iconGroup_->addItem(TextButton::getInstance(own ? UIShowProtocol::BTN_Abandon : UIShowProtocol::BTN_Occupy), gap_);
}

// The countdown keeps fractions, so they are cut here: 61.7 seconds are shown as 61.
void OccupiedCard::showTime(bool left) {
    const std::string value =
        left ? TimeChange::instance().changTimerToShowHour(std::floor(countdown_.seconds())) : std::string();
    setChildText("s_time", Language::getLanguage(TIME_LEFT, {value}));
}

}  // namespace kestoria
