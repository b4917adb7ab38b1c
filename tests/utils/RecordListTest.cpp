#include "utils/RecordList.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using kestoria::RecordList;
using platform::Value;

namespace {

struct Entry {
    std::string id;
};

std::shared_ptr<Entry> build(const Value& row) { return std::make_shared<Entry>(Entry{row[0].toString()}); }

std::vector<std::string> idsOf(const std::vector<std::shared_ptr<Entry>>& list) {
    std::vector<std::string> ids;
    for (const auto& e : list) ids.push_back(e ? e->id : "none");
    return ids;
}

}  // namespace

TEST(RecordList, OneNewRecordPerRowInOrder) {
    const auto list = RecordList::of(Value::array({Value::array({"a"}), Value::array({"b"})}), &build);
    EXPECT_EQ(idsOf(list), (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(RecordList::of(Value::array(), &build).empty());
    EXPECT_TRUE(RecordList::of(Value(), &build).empty());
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
        return row[0].toInt() % 2 == 0 ? std::make_shared<Entry>(Entry{row[0].toString()}) : nullptr;
    };
    const auto list = RecordList::of(
        Value::array({Value::array({1}), Value::array({2}), Value::array({3}), Value::array({4})}), evenOnly);
    EXPECT_EQ(idsOf(list), (std::vector<std::string>{"2", "4"}));
}
