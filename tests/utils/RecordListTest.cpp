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

// A reply with fewer rows than the one before leaves the older entries after the new ones.
TEST(RecordList, WriteByIndexKeepsEntriesPastTheLastRow) {
    std::vector<std::shared_ptr<Entry>> list;
    RecordList::writeByIndex(list, Value::array({Value::array({"a"}), Value::array({"b"}), Value::array({"c"})}), &build);
    const auto third = list[2];
    RecordList::writeByIndex(list, Value::array({Value::array({"x"}), Value::array({"y"})}), &build);
    EXPECT_EQ(idsOf(list), (std::vector<std::string>{"x", "y", "c"}));
    EXPECT_EQ(list[2], third);
    RecordList::writeByIndex(list, Value(), &build);
    EXPECT_EQ(idsOf(list), (std::vector<std::string>{"x", "y", "c"}));
}
