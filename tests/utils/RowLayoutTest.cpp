/*
 * Checks RowLayout, which maps the columns of a reply row onto the fields of a record by position.
 * A column can be a member pointer, a skip or a function, and its cell is converted to the field's
 * type unless the column is marked strict. make returns a new record, whereas fill writes into an
 * existing one and leaves fields alone when the row has no column for them.
 */
#include "utils/RowLayout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using kestoria::RowLayout;
using platform::Value;

namespace {

// The starting values differ from what a null cell gives ("", 0, false, 0), so a test can tell an
// untouched field from one that was emptied.
struct Record {
    std::string text = "kept";
    std::int32_t whole = 7;
    bool truth = true;
    double real = std::numeric_limits<double>::quiet_NaN();
    std::vector<std::string> cells;
};

using L = RowLayout<Record>;

void appendCell(Record& r, const Value& v) { r.cells.push_back(v.toString()); }

// Position is the only link between a cell and its field: 0 text, 1 whole, 2 skipped, 3 truth, 4
// real, 5 handed to appendCell. Removing the skip would shift the later columns by one.
const L layout{&Record::text, &Record::whole, L::Skip{}, &Record::truth, &Record::real, &appendCell};

}  // namespace

// Each column is converted to its field's type; a number for a text field becomes its digits.
TEST(RowLayout, ConvertsEachCellToItsFieldsType) {
    struct Case {
        const char* what;
        Value row;
        std::string text;
        std::int32_t whole;
        bool truth;
        double real;
    };
    // A real is cut for a whole field (9.9 gives 9) but keeps its digits as text (2.5 gives
    // "2.5"). Any non-empty text is true.
    const Case cases[] = {
        {"native kinds", Value::array({"a", 12, "skipped", true, 2.5, 0}), "a", 12, true, 2.5},
        {"numbers as text, text as numbers", Value::array({12, "34", 0, "x", "1.5", 0}), "12", 34, true, 1.5},
        {"real cut for a whole field", Value::array({2.5, 9.9, 0, 0, 3, 0}), "2.5", 9, false, 3},
        {"null cells", Value::array({Value(), Value(), 0, Value(), Value(), 0}), "", 0, false, 0},
        {"one as truth, empty text false", Value::array({"", -1, 0, 1, -4, 0}), "", -1, true, -4},
        {"empty text false", Value::array({"", 0, 0, "", 0, 0}), "", 0, false, 0},
    };
    for (const auto& c : cases) {
        const Record r = *layout.make(c.row);
        EXPECT_EQ(r.text, c.text) << c.what;
        EXPECT_EQ(r.whole, c.whole) << c.what;
        EXPECT_EQ(r.truth, c.truth) << c.what;
        EXPECT_EQ(r.real, c.real) << c.what;
        // The function column must run once for each row, even when the other cells are null.
        EXPECT_EQ(r.cells.size(), 1u) << c.what;
    }
}

TEST(RowLayout, MissingColumnsKeepTheFieldsAsTheyAre) {
    Record r;
    // The row ends after column 0, so the remaining fields are not written and appendCell is not
    // called.
    layout.fill(r, Value::array({"new"}));
    EXPECT_EQ(r.text, "new");
    EXPECT_EQ(r.whole, 7);
    EXPECT_TRUE(r.truth);
    EXPECT_TRUE(std::isnan(r.real));  // unset stays unset; a null cell would read 0
    EXPECT_TRUE(r.cells.empty());

    // Only an array counts as a row. The object is refused although its key "0" looks like a
    // column number.
    for (const Value& notAList : {Value(), Value("a,b"), Value(3), Value::object({{"0", "x"}})}) {
        Record untouched;
        layout.fill(untouched, notAList);
        EXPECT_EQ(untouched.text, "kept") << notAList.toString();
        EXPECT_EQ(untouched.whole, 7);
    }
}

TEST(RowLayout, ReplyLayoutStartsAtItsFirstField) {
    // The second argument is the column of the first field, so text reads column 2 and whole reads
    // column 3. Columns before and after these are ignored.
    const L reply{{&Record::text, &Record::whole}, 2};
    Record r;
    reply.fill(r, Value::array({true, "server text", "two", 3, "four"}));
    EXPECT_EQ(r.text, "two");
    EXPECT_EQ(r.whole, 3);
    Record shortReply;
    reply.fill(shortReply, Value::array({true, ""}));
    EXPECT_EQ(shortReply.text, "kept");
}

// Strict columns take a value only of their own kind and give the empty default otherwise,
// where the converted columns beside them would have turned it.
TEST(RowLayout, StrictColumnsTakeOnlyTheirOwnKind) {
    // A strict whole field accepts 5.0, which has no fraction, but gives 0 for 2.5 and for
    // 4294967296.0, which is beyond 32 bits. Strict truth takes no 1, and strict text takes no
    // number.
    const L strict{L::strict(&Record::text), L::strict(&Record::whole), L::strict(&Record::truth)};
    struct Case {
        const char* what;
        Value row;
        std::string text;
        std::int32_t whole;
        bool truth;
    };
    const Case cases[] = {
        {"own kinds", Value::array({"a", -1, true}), "a", -1, true},
        {"whole-valued real", Value::array({"", 5.0, false}), "", 5, false},
        {"number for text, text for number, one for truth", Value::array({12, "34", 1}), "", 0, false},
        {"fraction and out of range", Value::array({Value(), 2.5, "true"}), "", 0, false},
        {"beyond 32 bits", Value::array({"b", 4294967296.0, Value()}), "b", 0, false},
    };
    for (const auto& c : cases) {
        const Record r = *strict.make(c.row);
        EXPECT_EQ(r.text, c.text) << c.what;
        EXPECT_EQ(r.whole, c.whole) << c.what;
        EXPECT_EQ(r.truth, c.truth) << c.what;
    }
}
