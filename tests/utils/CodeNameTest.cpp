/*
 * Checks how a prefix and a code join into one name: "x_" and "1,2,3" give "x_1_2,3", while a code
 * without a comma, even an empty one, is appended as it is.
 */
#include "utils/CodeName.h"

#include <gtest/gtest.h>

using kestoria::CodeName;

TEST(CodeName, PrefixAndCodeWithItsFirstCommaReplaced) {
    struct Case {
        std::string_view prefix;
        std::string_view code;
        std::string want;
    };
    const Case cases[] = {
        {"hero_face_", "4010,0002", "hero_face_4010_0002"},
        {"TYPE_", "9003,0001", "TYPE_9003_0001"},
        {"a,", "1,2", "a,1_2"},  // a comma of the prefix stays
        {"x_", "1,2,3", "x_1_2,3"},
        {"tech_", "3001", "tech_3001"},
        {"tech_", "", "tech_"},
    };
    for (const auto& c : cases) EXPECT_EQ(CodeName::of(c.prefix, c.code), c.want) << c.code;
}
