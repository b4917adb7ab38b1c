/*
 * Draws one seat from its row: showData asks the virtual labelOf and iconOf what to show, so a
 * subclass changes the content and leaves the drawing alone. Without a row it hands over to clear.
 */
#include "views/govern/TargetParterRender.h"

#include "utils/FieldReader.h"
#include "utils/ObjectUtils.h"
#include "views/component/IconSeat.h"

namespace kestoria {

namespace {

constexpr std::string_view TRADER_ASSET = "trader_";
constexpr std::size_t CODE = 0;
constexpr std::size_t NAME = 1;

}  // namespace

TargetParterRender::TargetParterRender(std::shared_ptr<platform::Sprite> skin) : ItemRender(std::move(skin)) {
    // A skin without this child leaves _iconSeat null, so later uses test it first.
    if (auto seat = childOf<platform::Sprite>("iconSeat")) _iconSeat = std::make_unique<IconSeat>(std::move(seat));
}

TargetParterRender::~TargetParterRender() = default;

std::string TargetParterRender::assetName(std::string_view prefix, std::string_view id) {
    std::string name(id);
    // Only the first comma changes: with prefix "trader_", the id "12,34" gives "trader_12_34" and
    // "1,2,3" gives "trader_1_2,3".
    if (const auto comma = name.find(','); comma != std::string::npos) name[comma] = '_';
    return std::string(prefix) + name;
}

std::string TargetParterRender::labelOf(const platform::Value& row) const { return FieldReader::toText(row[NAME]); }

std::string TargetParterRender::iconOf(const platform::Value& row) const {
    return assetName(TRADER_ASSET, FieldReader::toText(row[CODE]));
}

void TargetParterRender::showData() {
    if (!hasRow()) {
        clear();
        return;
    }
    if (!skin()) return;
    skin()->setVisible(true);
    const platform::Value& row = _data.value();
    setLabel(labelOf(row));
    if (_iconSeat) {
        _iconSeat->addDis(ObjectUtils::GetInstanceByClassName(iconOf(row)));
    }
}

void TargetParterRender::clear() {
    setLabel("");
    // The null picture takes the place of the one an earlier row left in the seat.
    if (_iconSeat) _iconSeat->addDis(nullptr);
    if (skin()) skin()->setVisible(true);
}

void TargetParterRender::destroy() {
    if (_iconSeat) _iconSeat->destroy();
    _iconSeat.reset();
    ItemRender::destroy();
}

}  // namespace kestoria
