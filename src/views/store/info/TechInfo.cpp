/*
 * Builds technology records from guild or maid rows through one column table each, and derives the
 * picture's class name from the code.
 */
#include "views/store/info/TechInfo.h"

#include "utils/CodeName.h"
#include "utils/RowLayout.h"

namespace kestoria {

namespace {

using S = TechInfo;

const RowLayout<S> guildRow{
    &S::techNumber, &S::techName, &S::techLevel, &S::techNeed,                                 // 0-3
    &S::currentProcess, &S::upgradeProcess, &S::techInterduce, &S::isDefault,                  // 4-7
};

// Column 2 is the description here but the level in a guild row, so the two tables are not
// interchangeable.
const RowLayout<S> maidRow{&S::techNumber, &S::techName, &S::techInterduce};

}  // namespace

std::shared_ptr<TechInfo> TechInfo::fromGuildRow(const platform::Value& row) { return guildRow.make(row); }

std::shared_ptr<TechInfo> TechInfo::fromMaidRow(const platform::Value& row) { return maidRow.make(row); }

std::string TechInfo::geturl() const { return CodeName::of("tech_", techNumber); }

}  // namespace kestoria
