/*
 * Checks that MarkupText::escape turns markup characters and both kinds of quote into entities.
 */
#include "utils/MarkupText.h"

#include <gtest/gtest.h>

using kestoria::MarkupText;

TEST(MarkupText, TypedTextCannotOpenATagOrALink) {
    struct Row {
        const char* typed;
        const char* want;
    };
    // An ampersand is escaped even where it already begins an entity, so text shows exactly as
    // typed. Characters outside ASCII pass through unchanged.
    const Row rows[] = {
        {"hello", "hello"},
        {"", ""},
        {"<font color=\"#FF0000\">gold</font>", "&lt;font color=&quot;#FF0000&quot;&gt;gold&lt;/font&gt;"},
        {"<a href='event:x'>", "&lt;a href=&#39;event:x&#39;&gt;"},
        {"O'Neil", "O&#39;Neil"},
        {"Tom & Jerry &amp;", "Tom &amp; Jerry &amp;amp;"},
        {"酒馆 <b>", "酒馆 &lt;b&gt;"},
    };
    for (const auto& row : rows) EXPECT_EQ(MarkupText::escape(row.typed), row.want) << row.typed;
}
