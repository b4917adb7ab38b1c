#include "models/maid/MaidLinkVO.h"

#include "utils/FieldReader.h"
#include "utils/Language.h"

#include <array>
#include <string_view>

namespace kestoria {

namespace {

using platform::Value;

enum class Label {
    ByState,   // `ready` when column 0 equals 1 by value, else `other`
    Hundredth, // `ready` with column 1 divided by 100 as its parameter
    Count,     // `ready` followed directly by column 1 as it arrived
};

struct Place {
    std::string_view key;
    std::string_view icon;
    std::string_view button;
    Label kind;
    std::string_view ready;
    std::string_view other;
};

// The links in the order of the link table's rows.
constexpr std::array<Place, 5> places{{
    {"Claim", "main.taxIcon", "2012,05017", Label::ByState, "2012,12009", "2012,12010"},
    {"Harvest", "main.foodBtn", "2012,12011", Label::ByState, "2012,12012", "2012,12013"},
    {"Trade", "main.tradeMC", "2012,09028", Label::Hundredth, "2012,12014", ""},
    {"Dispatch", "main.shopIcon", "2012,07004", Label::ByState, "2012,12015", "2012,12016"},
    {"Smelting", "main.taxIcon", "2012,13004", Label::Count, "2012,12017", ""},
}};

std::string labelOf(const Place& place, const Value& row) {
    switch (place.kind) {
        case Label::ByState:
            return Language::getLanguage(FieldReader::sameValue(row[0], 1) ? place.ready : place.other);
        case Label::Hundredth: return Language::getLanguage(place.ready, {Value(FieldReader::number(row[1]) / 100)});
        case Label::Count: return Language::getLanguage(place.ready) + FieldReader::toText(row[1]);
    }
    return {};
}

}  // namespace

MaidLinkVO::MaidLinkVO(const Value& row, std::size_t position)
    : state(FieldReader::toWhole(row[0])), count(FieldReader::toWhole(row[1])) {
    if (position >= places.size()) return;
    const Place& place = places[position];
    iconClassName = place.icon;
    btnLabel = Language::getLanguage(place.button);
    key = place.key;
    label_ = labelOf(place, row);
}

}  // namespace kestoria
