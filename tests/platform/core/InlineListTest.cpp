/*
 * Checks a list that can start in storage lent by its owner and moves to storage of its own when
 * that is full. Its elements count how many of them are alive, so the tests see both the contents
 * and whether each element was destroyed exactly once. A room must be declared before the list
 * that uses it, so that the list is destroyed first.
 */
#include "platform/core/InlineList.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using platform::InlineList;

namespace {

// A text that counts the live ones, so that a lost or doubly destroyed element shows.
struct Counted {
    // Each constructor adds one and the destructor takes one away; assignment leaves it alone, as
    // it makes no element.
    static inline int live = 0;
    std::string text;

    // The default argument lets resize() make new elements, which then hold an empty text.
    Counted(std::string t = "") : text(std::move(t)) { ++live; }
    Counted(const Counted& o) : text(o.text) { ++live; }
    // A moved-from element still counts as alive until its destructor runs, so a list that moves
    // elements must also destroy the old ones.
    Counted(Counted&& o) noexcept : text(std::move(o.text)) { ++live; }
    Counted& operator=(const Counted&) = default;
    Counted& operator=(Counted&&) noexcept = default;
    ~Counted() { --live; }
};

std::vector<std::string> texts(const InlineList<Counted>& list) {
    std::vector<std::string> out;
    for (const auto& item : list) out.push_back(item.text);
    return out;
}

// Room as an owner lends it: raw storage for `size` elements.
struct Room {
    // Only bytes are allocated: no element is built here and none is destroyed with the room, so
    // that is left to the list. The size comes from n, because bytes is initialised before size.
    explicit Room(std::size_t n) : bytes(std::make_unique<unsigned char[]>(n * sizeof(Counted))), size(n) {}
    Counted* at() { return reinterpret_cast<Counted*>(bytes.get()); }
    std::unique_ptr<unsigned char[]> bytes;
    std::size_t size;
};

class InlineListTest : public ::testing::Test {
protected:
    // Runs after the test body's lists are gone, so anything but zero means an element was leaked
    // or destroyed twice.
    void TearDown() override { EXPECT_EQ(Counted::live, 0); }
};

}  // namespace

TEST_F(InlineListTest, AListInLentRoomStaysThereUntilItOutgrowsItAndThenKeepsEveryElement) {
    Room room(2);
    InlineList<Counted> list(room.at(), room.size);
    list.emplace_back("a");
    list.push_back(Counted("b"));
    EXPECT_EQ(list.data(), room.at());
    // The third element does not fit the room for two, so all of them move to new storage.
    list.emplace_back("c");
    EXPECT_NE(list.data(), room.at());
    EXPECT_EQ(texts(list), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(Counted::live, 3);  // none is left behind in the room
}

TEST_F(InlineListTest, CopiesAndMovesOfALentListAreIndependentOfItsRoom) {
    Room room(3);
    InlineList<Counted> lent(room.at(), room.size);
    lent.emplace_back("x");
    lent.emplace_back("y");
    InlineList<Counted> copy = lent;
    // The room belongs to the owner of the first list, so the elements must leave it rather than
    // have the new list point into it.
    InlineList<Counted> moved = std::move(lent);
    EXPECT_NE(moved.data(), room.at());
    EXPECT_TRUE(lent.empty());
    lent.emplace_back("again");  // the room serves its list once more
    EXPECT_EQ(lent.data(), room.at());
    // Changing the copy must not reach the moved list, which still reads "x".
    copy[0].text = "changed";
    EXPECT_EQ(texts(moved), (std::vector<std::string>{"x", "y"}));
    moved = copy;
    EXPECT_EQ(texts(moved), (std::vector<std::string>{"changed", "y"}));
    // Assigning from a list in lent room also has to replace the two elements already held.
    moved = std::move(lent);
    EXPECT_EQ(texts(moved), (std::vector<std::string>{"again"}));
}

TEST_F(InlineListTest, EraseResizeAndClearDestroyExactlyWhatTheyRemove) {
    InlineList<Counted> list{Counted("a"), Counted("b"), Counted("c"), Counted("d"), Counted("e")};
    // The end is exclusive, so this removes indexes 1 and 2, "b" and "c".
    list.erase(list.begin() + 1, list.begin() + 3);
    EXPECT_EQ(texts(list), (std::vector<std::string>{"a", "d", "e"}));
    list.erase(list.begin());
    EXPECT_EQ(texts(list), (std::vector<std::string>{"d", "e"}));
    list.resize(4);
    EXPECT_EQ(texts(list), (std::vector<std::string>{"d", "e", "", ""}));
    list.resize(1);
    list.pop_back();
    // Checked while the list still exists, so the count proves that the removals themselves
    // destroyed the elements.
    EXPECT_EQ(Counted::live, 0);
    list.emplace_back("f");
    list.clear();
    EXPECT_EQ(Counted::live, 0);
}

TEST_F(InlineListTest, AppendingOneOfItsOwnElementsWhileFullCopiesItBeforeGrowing) {
    Room room(1);
    InlineList<Counted> list(room.at(), room.size);
    list.emplace_back("first");
    // The argument refers to an element inside the full storage, so releasing that storage before
    // copying would leave the reference dangling.
    list.push_back(list[0]);
    list.push_back(list.back());
    EXPECT_EQ(texts(list), (std::vector<std::string>{"first", "first", "first"}));
}
