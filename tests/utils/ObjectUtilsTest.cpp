/*
 * Covers three jobs of ObjectUtils: making display objects from class names, taking children off a
 * container, and searching, filtering and regrouping dynamic lists. A name is looked up among the
 * registered C++ classes and the skins in AssetLibrary, with IconError standing in when neither
 * has it. The skin library is shared state, so the fixture loads it before each test. Removal and
 * grouping change the list they are given, while the filter builds a new one.
 */
#include "utils/ObjectUtils.h"

#include "platform/assets/AssetLibrary.h"
#include "platform/assets/ClassRegistry.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "support/ManualClock.h"

#include <gtest/gtest.h>

#include <memory>

using kestoria::ObjectUtils;
using platform::Value;

namespace {

// The widths differ, 80 against 40, so a test can tell the placeholder from the real panel by size
// as well as by name.
constexpr const char* SKINS = R"(<skins>
  <class name="IconError" width="80" height="80" fill="#FF00FF"/>
  <class name="main.PanelMc" kind="sprite" width="40" height="20"/>
</skins>)";

// Adds nothing to Sprite but a type of its own, which lets a dynamic cast prove that the
// registered class was really built.
class GameWindow : public platform::Sprite {};

class ObjectUtilsTest : public testsupport::ManualClockTest {
protected:
    // Loaded for each test because one of them clears the library. The result must be empty, so
    // trouble with the skins shows here and not in a later check.
    ObjectUtilsTest() { EXPECT_TRUE(platform::AssetLibrary::instance().loadText(SKINS, "test.xml").empty()); }
};

std::shared_ptr<platform::Sprite> named(const std::string& name) {
    auto s = std::make_shared<platform::Sprite>();
    s->setName(name);
    return s;
}

}  // namespace

TEST_F(ObjectUtilsTest, InstancesComeFromRegisteredClassesThenSkinsThenIconError) {
    // Must come before the lookups. It also serves the other direction, as GetClassName maps the
    // C++ type back to this name.
    platform::ClassRegistry::registerClass<GameWindow>("views.test.GameWindow");

    EXPECT_TRUE(ObjectUtils::GetClassByClassName("views.test.GameWindow"));
    EXPECT_TRUE(ObjectUtils::GetClassByClassName("main.PanelMc"));
    // The class lookup reports a missing name, whereas GetInstanceByClassName below hides it
    // behind the placeholder. Code that needs to know whether art exists has to ask for the class.
    EXPECT_FALSE(ObjectUtils::GetClassByClassName("main.Missing"));

    const auto window = ObjectUtils::GetInstanceByClassName("views.test.GameWindow");
    EXPECT_NE(std::dynamic_pointer_cast<GameWindow>(window), nullptr);
    const auto panel = ObjectUtils::GetInstanceByClassName("main.PanelMc");
    EXPECT_EQ(panel->className(), "main.PanelMc");
    EXPECT_EQ(panel->width(), 40);
    for (const char* missing : {"main.Missing", "", "IconError"}) {
        const auto art = ObjectUtils::GetInstanceByClassName(missing);
        ASSERT_TRUE(art) << missing;
        EXPECT_EQ(art->className(), "IconError") << missing;
        EXPECT_EQ(art->width(), 80) << missing;
    }

    EXPECT_EQ(ObjectUtils::GetClassName(*panel), "main.PanelMc");
    // This window was made directly and not through ObjectUtils, so the name is found from its
    // type.
    EXPECT_EQ(ObjectUtils::GetClassName(*std::make_shared<GameWindow>()), "views.test.GameWindow");
    const auto copied = ObjectUtils::copy(*panel);
    EXPECT_NE(copied, panel);
    EXPECT_EQ(copied->className(), "main.PanelMc");
    // A plain Sprite has no registered class or skin name to build from, so its copy is the
    // placeholder.
    EXPECT_EQ(ObjectUtils::copy(platform::Sprite())->className(), "IconError");
}

TEST_F(ObjectUtilsTest, WithoutThePlaceholderSkinMissingArtIsAnEmptyClip) {
    // Removes IconError along with the panel. Callers still get an object to place and position,
    // never null.
    platform::AssetLibrary::instance().clear();
    const auto art = ObjectUtils::GetInstanceByClassName("main.PanelMc");
    ASSERT_NE(std::dynamic_pointer_cast<platform::MovieClip>(art), nullptr);
    EXPECT_EQ(art->className(), "IconError");
}

TEST_F(ObjectUtilsTest, RemovesChildrenAndSelf) {
    auto parent = named("parent");
    for (const char* n : {"a", "b", "c"}) parent->addChild(named(n));
    // Keeps only the child at index 0, so a, b and c become a. With one child left, a second call
    // changes nothing.
    ObjectUtils::removeToButtom(*parent);
    ASSERT_EQ(parent->numChildren(), 1);
    EXPECT_EQ(parent->getChildAt(0)->name(), "a");
    ObjectUtils::removeToButtom(*parent);
    EXPECT_EQ(parent->numChildren(), 1);

    parent->addChild(named("d"));
    ObjectUtils::removeAll(*parent);
    EXPECT_EQ(parent->numChildren(), 0);
    ObjectUtils::removeAll(*parent);

    // The shared pointer keeps the child alive after it leaves its parent, so its parent can still
    // be checked.
    auto child = parent->addChild(named("e"));
    ObjectUtils::removeSelf(child.get());
    EXPECT_EQ(child->parent(), nullptr);
    ObjectUtils::removeSelf(child.get());  // no parent: nothing
    ObjectUtils::removeSelf(nullptr);
}

TEST_F(ObjectUtilsTest, ArrayGetItemSkipsEmptyElementsAndComparesNumbersWithTheirText) {
    const Value five = Value::object({{"id", 5}, {"name", "five"}});
    // The null, 0 and empty text at the front have no id and must be stepped over. Both 5 and "5"
    // match the last two records, so finding five also shows that the first match wins.
    const Value list = Value::array({Value(), 0, "", Value::object({{"id", 4}}), five, Value::object({{"id", "5"}})});
    EXPECT_EQ(ObjectUtils::arrayGetItem(list, "id", "5"), five);
    EXPECT_EQ(ObjectUtils::arrayGetItem(list, "id", 5), five);
    EXPECT_TRUE(ObjectUtils::arrayGetItem(list, "id", 6).isNull());
    EXPECT_TRUE(ObjectUtils::arrayGetItem(Value(), "id", 5).isNull());

    // Rows of a reply table are found by a column index.
    const Value row = Value::array({"7001,0003", "Ore", 2, 5});
    // The key "3" is used as a column number: row[3] is 5. The one-cell row before it has no such
    // column and is passed over.
    EXPECT_EQ(ObjectUtils::arrayGetItem(Value::array({Value::array({"x"}), row}), "3", 5), row);
}

TEST_F(ObjectUtilsTest, ArrayRemoveItemTakesOutTheFirstOccurrenceOnly) {
    const Value record = Value::object({{"id", 1}});
    const Value list = Value::array({"a", record, "b", record});
    // The list is const, but that covers only the handle. The elements are shared, so the removal
    // shows through it.
    ObjectUtils::arrayRemoveItem(list, record);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[1], "b");
    EXPECT_EQ(list[2], record);
    ObjectUtils::arrayRemoveItem(list, Value::object({{"id", 1}}));  // an equal record is another record
    EXPECT_EQ(list.size(), 3u);
    // Text is matched by its content, unlike records, which must be the very same object.
    ObjectUtils::arrayRemoveItem(list, "b");
    EXPECT_EQ(list.size(), 2u);
    ObjectUtils::arrayRemoveItem(Value(), "b");
}

TEST_F(ObjectUtilsTest, FilterKeepsElementsUpToTheValueAsWholeNumbers) {
    const Value ores = Value::array({Value::array({"o1", "", "", 1}), Value::array({"o2", "", "", "3"}),
                                     Value::array({"o3", "", "", 3.9}), Value::array({"o4", "", "", 4})});
    // Column 3 is compared after both sides are cut to whole numbers. The limit "3.5" becomes 3
    // and the cell 3.9 becomes 3, so o3 is kept although 3.9 is above 3.5; o4 is dropped.
    const Value kept = ObjectUtils::arrayfilterDataLowEquByProxy(ores, "3", "3.5");
    ASSERT_EQ(kept.size(), 3u);
    EXPECT_EQ(kept[0][0].toString(), "o1");
    EXPECT_EQ(kept[2][0].toString(), "o3");
    EXPECT_EQ(ores.size(), 4u);  // a new list
    EXPECT_TRUE(ObjectUtils::arrayfilterDataLowEquByProxy(Value(), "3", 1).isNull());
}

TEST_F(ObjectUtilsTest, InitDataToGroupMovesElementsIntoGroups) {
    Value records = Value::array();
    for (int i = 0; i < 40; ++i) records.push(i);
    // 40 elements in groups of 16 give 16, 16 and 8. Order is kept: group 1 starts at 16, and the
    // last element of group 2 is 32 + 7 = 39. The elements are moved, which leaves the source
    // empty.
    const Value groups = ObjectUtils::InitDataToGroup(records, 16);
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_EQ(groups[0].size(), 16u);
    EXPECT_EQ(groups[1].size(), 16u);
    EXPECT_EQ(groups[2].size(), 8u);
    EXPECT_EQ(groups[1][0].toInt(), 16);
    EXPECT_EQ(groups[2][7].toInt(), 39);
    EXPECT_EQ(records.size(), 0u);

    EXPECT_EQ(ObjectUtils::InitDataToGroup(Value::array(), 16).size(), 0u);
    const Value untouched = Value::array({1, 2});
    // A group size of 0 cannot divide anything, so the source list itself comes back and keeps its
    // elements.
    EXPECT_EQ(ObjectUtils::InitDataToGroup(untouched, 0), untouched);
    EXPECT_EQ(untouched.size(), 2u);
    EXPECT_TRUE(ObjectUtils::InitDataToGroup(Value()).isNull());
    EXPECT_EQ(ObjectUtils::InitDataToGroup(Value::array({1, 2, 3})).size(), 3u);  // groups of one by default
}
