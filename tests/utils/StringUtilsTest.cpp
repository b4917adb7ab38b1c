/*
 * Runs the string helpers on UTF-8 text, mostly through tables of input and expected result.
 * Length and cutting share one measure, in which a unit counts 1 below 256 and 2 otherwise, so the
 * cutting rows build on what the length rows establish. The remaining tests cover comma lists,
 * splitting and names, with the empty string tried in each.
 */
#include "utils/StringUtils.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using kestoria::StringUtils;

namespace {

std::string repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

const std::string wide = "\xE4\xB8\xAD";        // U+4E2D, one wide unit
const std::string pair = "\xF0\x9F\x98\x80";    // U+1F600, two wide units (a surrogate pair)

}  // namespace

TEST(StringUtils, MeasuredLengthCountsWideUnitsTwice) {
    struct Row {
        std::string text;
        int length;
    };
    const Row rows[] = {
        {"", 0}, {"abc", 3}, {repeat(wide, 3), 6}, {"ab" + wide, 4},
        {"\xC3\xA9", 1},  // U+00E9 is narrow (below 256)
        {pair, 4},
    };
    for (const auto& r : rows) EXPECT_EQ(StringUtils::getStringLength(r.text), r.length) << r.text;
}

TEST(StringUtils, CutKeepsTheUnitThatPassesTheLimit) {
    struct Row {
        // Names the row in a failure message.
        const char* what;
        std::string text;
        int limit;
        bool ellipsis;
        std::string want;
    };
    // Units are taken until the measure reaches the limit, so a result may exceed it: eleven
    // narrow units measure 11, below 12, and the wide one still goes in, giving 13. Dots are added
    // only when something was dropped. In the pair rows the first half alone reaches the limit,
    // and the second half is kept with it.
    const Row rows[] = {
        {"fits", repeat("a", 12), 12, false, repeat("a", 12)},
        {"narrow cut", repeat("a", 20), 12, false, repeat("a", 12)},
        {"wide cut", repeat(wide, 10), 12, false, repeat(wide, 6)},
        {"wide unit passes the limit", repeat("a", 11) + wide, 12, false, repeat("a", 11) + wide},
        {"ellipsis", repeat("a", 20), 12, true, repeat("a", 12) + "..."},
        {"no ellipsis when whole", repeat("a", 11) + wide, 12, true, repeat("a", 11) + wide},
        {"pair is never halved", "a" + pair + "b", 2, false, "a" + pair},
        {"pair is never halved, ellipsis", "a" + pair + "bc", 3, true, "a" + pair + "..."},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(StringUtils::cutStringToLength(r.text, r.limit, r.ellipsis), r.want) << r.what;
    }
}

TEST(StringUtils, LockedFlagsFromCommaList) {
    // Items 0, 3 and 7 set their flags; the empty item, the 9 beyond the eight slots and the x set
    // none.
    const auto flags = StringUtils::changeLockedStrToArr("0,3,,7,9,x");
    const std::array<bool, 8> want{true, false, false, true, false, false, false, true};
    EXPECT_EQ(flags, want);
    // Shows that empty text is not read as index 0, which the list above cannot show because it
    // sets that flag itself.
    EXPECT_EQ(StringUtils::changeLockedStrToArr(""), (std::array<bool, 8>{}));
}

TEST(StringUtils, SplitKeepsEmptyPiecesAndGivesOnePieceWithoutASeparator) {
    using Pieces = std::vector<std::string>;
    EXPECT_EQ(StringUtils::split("1,guest,pw", ','), (Pieces{"1", "guest", "pw"}));
    // Three separators give four pieces, even at the ends.
    EXPECT_EQ(StringUtils::split(",a,,", ','), (Pieces{"", "a", "", ""}));
    EXPECT_EQ(StringUtils::split("plain", ','), (Pieces{"plain"}));
    EXPECT_EQ(StringUtils::split("", ','), (Pieces{""}));
}

TEST(StringUtils, NameAfterTheLastPossessive) {
    // The separator is a single character of three bytes, so the name must start after all three.
    const std::string de = "\xE7\x9A\x84";
    EXPECT_EQ(StringUtils::getNameByLongName("A" + de + "B" + de + "Cid"), "Cid");
    EXPECT_EQ(StringUtils::getNameByLongName("Plain"), "Plain");
    EXPECT_EQ(StringUtils::getNameByLongName(""), "");
}
