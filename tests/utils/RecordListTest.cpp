/*
 * Checks how RecordList turns reply rows into typed lists and works on lists of shared records.
 * The caller passes a function that builds one entry from one row and may refuse it, with a null
 * pointer for of or an empty optional for entriesOf; refused rows leave no gap. Lookups compare a
 * chosen field by value, while removal looks for the same object.
 */
#include "utils/RecordList.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

using kestoria::RecordList;
using platform::Value;

namespace {

struct Entry {
    std::string id;
    std::int32_t level = 0;
};

// Sets only the id, so level keeps its default of 0.
std::shared_ptr<Entry> build(const Value& row) { return std::make_shared<Entry>(Entry{row[0].toString()}); }

std::vector<std::string> idsOf(const std::vector<std::shared_ptr<Entry>>& list) {
    std::vector<std::string> ids;
    // A null entry becomes a visible word, so a gap left in a list fails the comparison instead of
    // crashing the test.
    for (const auto& e : list) ids.push_back(e ? e->id : "none");
    return ids;
}

}  // namespace

TEST(RecordList, OneNewRecordPerRowInOrder) {
    const auto list = RecordList::of(Value::array({Value::array({"a"}), Value::array({"b"})}), &build);
    EXPECT_EQ(idsOf(list), (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(RecordList::of(Value::array(), &build).empty());
    EXPECT_TRUE(RecordList::of(Value(), &build).empty());
    // Text is not a list of rows, so it gives an empty result just as null does.
    EXPECT_TRUE(RecordList::of(Value("rows"), &build).empty());
}

// A list filled from a shorter reply holds exactly the new rows, none of the older entries.
TEST(RecordList, AShorterReplyLeavesNoOlderEntries) {
    std::vector<std::shared_ptr<Entry>> list =
        RecordList::of(Value::array({Value::array({"a"}), Value::array({"b"}), Value::array({"c"})}), &build);
    list = RecordList::of(Value::array({Value::array({"x"}), Value::array({"y"})}), &build);
    EXPECT_EQ(idsOf(list), (std::vector<std::string>{"x", "y"}));
}

TEST(RecordList, RowsTheBuilderRefusesAreSkipped) {
    const auto evenOnly = [](const Value& row) {
        // Returning null is how a builder refuses a row. Rows 1 and 3 are refused and the result
        // closes up to 2 and 4.
        return row[0].toInt() % 2 == 0 ? std::make_shared<Entry>(Entry{row[0].toString()}) : nullptr;
    };
    const auto list = RecordList::of(
        Value::array({Value::array({1}), Value::array({2}), Value::array({3}), Value::array({4})}), evenOnly);
    EXPECT_EQ(idsOf(list), (std::vector<std::string>{"2", "4"}));
}

// Lookups compare by value, skip empty entries and take the first match; removal takes out one
// occurrence only.
TEST(RecordList, FirstWithComparesByValueAndRemoveItemTakesOneOccurrence) {
    auto twelve = std::make_shared<Entry>(Entry{"12", 3});
    auto other = std::make_shared<Entry>(Entry{"12", 5});
    // The null in front has to be skipped before any field is read. Two entries share the id "12",
    // so only their order decides which one a lookup by id returns.
    std::vector<std::shared_ptr<Entry>> list{nullptr, twelve, other};
    EXPECT_EQ(RecordList::firstWith(list, &Entry::id, Value(12)), twelve);
    EXPECT_EQ(RecordList::firstWith(list, &Entry::id, Value("12")), twelve);
    // The comparison works across kinds in both directions: the number 12 finds the text id "12",
    // and the text "5" finds the numeric level 5.
    EXPECT_EQ(RecordList::firstWith(list, &Entry::level, Value("5")), other);
    EXPECT_EQ(RecordList::firstWith(list, &Entry::id, Value(13)), nullptr);
    // A null key matches nothing, so a missing id in a reply does not pick an arbitrary record.
    EXPECT_EQ(RecordList::firstWith(list, &Entry::id, Value()), nullptr);

    // The list is now null, twelve, other, twelve. Removal takes the earlier twelve and leaves the
    // one at the end.
    list.push_back(twelve);
    EXPECT_TRUE(RecordList::removeItem(list, twelve));
    EXPECT_EQ(list, (std::vector<std::shared_ptr<Entry>>{nullptr, other, twelve}));
    // A newly made entry is a different object, so nothing is removed and the result is false.
    EXPECT_FALSE(RecordList::removeItem(list, std::make_shared<Entry>()));
    EXPECT_EQ(list.size(), 3u);
}

TEST(RecordList, EntriesOfSkipsTheRowsTheReadRefuses) {
    // The optional separates a refusal from a real 0: the row holding 0 is kept, while the one
    // holding "x" is dropped.
    const auto read = [](const Value& row) -> std::optional<int> {
        if (!row[0].isNumber()) return std::nullopt;
        return row[0].toInt();
    };
    const Value rows = Value::array({Value::array({3}), Value::array({"x"}), Value("no row"), Value::array({0})});
    EXPECT_EQ(RecordList::entriesOf(rows, read), (std::vector<int>{3, 0}));
    EXPECT_TRUE(RecordList::entriesOf(Value(), read).empty());
}
