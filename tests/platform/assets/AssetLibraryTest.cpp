/*
 * Loads the fixture skins into the shared AssetLibrary and checks the objects that create() builds
 * from them: types, names, boxes, fills, text formats, frames and the names made from ids. The
 * fixture class does the loading before a test body runs, and the tests then reach into the
 * created trees through the ui helper, with paths such as "box/inner". Colours are read back from
 * the recorded drawing commands by fillOf(). The last test stands apart and loads the packaged
 * skins into a library of its own.
 */
#include "platform/assets/AssetLibrary.h"

#include "platform/display/MovieClip.h"
#include "platform/display/Shape.h"
#include "platform/io/AssetsRoot.h"
#include "platform/text/TextField.h"
#include "support/StageTest.h"
#include "support/TempFolder.h"
#include "support/TraceCapture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <typeinfo>
#include <variant>

using platform::AssetLibrary;
using platform::DisplayObject;
using platform::MovieClip;
using platform::Shape;
using platform::Sprite;
using platform::TextField;

namespace {

// The source path as configured, not __FILE__, which a compiler cache may make relative.
const std::filesystem::path fixtures = std::filesystem::path(KESTORIA_TEST_SOURCES) / "platform/assets/fixtures";

// The colour of the first fill an object draws itself, or -1.
long fillOf(const DisplayObject& object) {
    const platform::Graphics* g = nullptr;
    if (const auto* s = dynamic_cast<const Sprite*>(&object)) g = &s->graphics();
    if (const auto* s = dynamic_cast<const Shape*>(&object)) g = &s->graphics();
    if (!g) return -1;
    // Takes the first fill in drawing order and does not look into children. Black comes back as
    // 0, so -1 stays free to mean that there is no fill.
    for (const auto& c : g->commands()) {
        if (const auto* fill = std::get_if<platform::Graphics::BeginFill>(&c)) return static_cast<long>(fill->color);
    }
    return -1;
}

// GoogleTest makes a new fixture object for each test, so the folder is loaded again before each
// body. A fault in the skins marks the test as failed but lets it run on, since ASSERT cannot be
// used in a constructor.
class AssetLibraryTest : public testsupport::StageTest {
protected:
    AssetLibraryTest() { EXPECT_TRUE(library.loadFolder(fixtures).empty()); }
    // Bound after the StageTest part is built and before the constructor body above runs, which
    // already loads through it.
    AssetLibrary& library = AssetLibrary::instance();
};

}  // namespace

TEST_F(AssetLibraryTest, EveryNamedChildOfTheFileIsFoundWhereItSays) {
    const auto panel = library.create("test.PanelMc");
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->className(), "test.PanelMc");
    const struct {
        std::string path;
        // The exact type, compared through typeid: a MovieClip would not pass where a Sprite is
        // expected.
        const std::type_info& type;
        // Empty for a child described in place, the class's name for an instance, and the full
        // id-made name for a member of a family.
        std::string className;
        // Position is within the direct parent, so "box/inner" has 10, 10 and not 210, 110. Size
        // is as shown after scaling: "bigTab" is the same class as "tab1" at twice its 80 by 30.
        double x, y, width, height;
    } children[] = {
        {"icon_mc", typeid(MovieClip), "", 10, 10, 60, 60},
        {"tab1", typeid(MovieClip), "chat.TabMc", 100, 10, 80, 30},
        {"bigTab", typeid(MovieClip), "chat.TabMc", 100, 50, 160, 60},
        {"face", typeid(Sprite), "hero_face_4010_0002", 10, 100, 100, 100},
        {"box", typeid(Sprite), "", 200, 100, 90, 90},
        {"box/inner", typeid(Shape), "", 10, 10, 20, 20},
        {"messageTxt", typeid(TextField), "", 10, 170, 200, 24},
        {"htmlTxt", typeid(TextField), "", 220, 10, 70, 24},
        {"frameLine", typeid(Shape), "", 0, 0, 302, 202},  // with its 2-pixel outline
    };
    for (const auto& c : children) {
        const auto child = ui.find(*panel, c.path);
        ASSERT_TRUE(child) << c.path;
        EXPECT_EQ(typeid(*child), c.type) << c.path;
        EXPECT_EQ(child->className(), c.className) << c.path;
        // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole path is the
        // name; "box/inner" gives 3 + 1 = 4 and leaves "inner".
        EXPECT_EQ(child->name(), c.path.substr(c.path.rfind('/') + 1));
        EXPECT_EQ(child->x(), c.x) << c.path;
        EXPECT_EQ(child->y(), c.y) << c.path;
        EXPECT_EQ(child->width(), c.width) << c.path;
        EXPECT_EQ(child->height(), c.height) << c.path;
    }
    EXPECT_EQ(ui.find(*panel, "icon_Mc"), nullptr);  // a misspelt name finds nothing
    EXPECT_EQ(ui.find(*panel, "box/iner"), nullptr);
    // Where find() gives null get() throws, which is why the checks below use its result without
    // testing it.
    EXPECT_THROW((void)ui.get(*panel, "tab_1"), std::runtime_error);

    EXPECT_EQ(fillOf(*ui.get(*panel, "box/inner")), 0x00FF00);
    EXPECT_EQ(fillOf(*panel), 0);  // a container's box is there, invisible
    const auto line = ui.get(*panel, "frameLine");
    EXPECT_EQ(fillOf(*line), -1);  // an outline alone
    // The middle of the box is empty and not hit; the point at x 0 lies on the outline and is.
    EXPECT_FALSE(line->hitsShape({150, 100}));
    EXPECT_TRUE(line->hitsShape({0, 100}));
    auto input = ui.get<TextField>(*panel, "messageTxt");
    EXPECT_EQ(input->type(), platform::TextFieldType::Input);
    EXPECT_EQ(input->maxChars(), 80);
    EXPECT_EQ(input->restrict(), "a-z");
    auto html = ui.get<TextField>(*panel, "htmlTxt");
    EXPECT_EQ(html->text(), "Bold & plain");
    // The end index is exclusive: 0 to 4 is the word "Bold", 5 to 6 the single "&".
    EXPECT_EQ(html->getTextFormat(0, 4).bold, true);
    EXPECT_EQ(html->getTextFormat(5, 6).bold, false);
}

TEST_F(AssetLibraryTest, ClipsCarryTheirFramesLabelsAndPerFrameChildren) {
    const auto alert = library.create("UIBase.TipsAlertMc");
    auto tips = ui.get<TextField>(*alert, "tipsTxt");
    EXPECT_EQ(ui.textOf(*tips), "Message");
    const auto format = tips->defaultTextFormat();
    EXPECT_EQ(format.font, "Arial");
    EXPECT_EQ(format.size, 20.0);
    EXPECT_EQ(format.color, 0xFFFFFFu);
    EXPECT_EQ(format.bold, true);
    EXPECT_EQ(format.align, platform::TextFormatAlign::Center);
    EXPECT_TRUE(tips->wordWrap());
    EXPECT_TRUE(tips->multiline());

    auto close = ui.get<MovieClip>(*alert, "closeBtn");
    EXPECT_EQ(close->totalFrames(), 4);
    EXPECT_EQ(close->currentFrame(), 1);
    EXPECT_FALSE(close->isPlaying());
    EXPECT_EQ(ui.textOf(*ui.get(*close, "labelTxt")), "X");
    EXPECT_EQ(ui.find(*close, "downMark"), nullptr);
    // "downMark" belongs to frame 3 among the frames visited here: absent on 1, there on 3 and
    // taken away again on 4.
    close->gotoAndStop(3);
    EXPECT_NE(ui.find(*close, "downMark"), nullptr);
    close->gotoAndStop(4);
    EXPECT_EQ(ui.find(*close, "downMark"), nullptr);

    auto tab = std::dynamic_pointer_cast<MovieClip>(library.create("chat.TabMc"));
    EXPECT_FALSE(tab->isPlaying());
    EXPECT_EQ(tab->currentLabels().size(), 2u);
    EXPECT_EQ(fillOf(*ui.get(*tab, "bg")), 0x333333);
    // Jumps by label. "bg" is looked up again afterwards, because its fill differs by frame and a
    // child kept from before need not be the one now shown.
    tab->gotoAndStop("on");
    EXPECT_EQ(fillOf(*ui.get(*tab, "bg")), 0x666666);
    EXPECT_EQ(tab->width(), 81);  // the outline of frame 2 reaches half a pixel past each side

    // A clip not marked stopped plays once it is on the stage.
    auto spinner = stage->addChild(std::dynamic_pointer_cast<MovieClip>(library.create("loading.Spinner")));
    EXPECT_TRUE(spinner->isPlaying());
    // Frames move on with the test's clock. The check is that the clip has left frame 1; which
    // frame it has reached is left open.
    advance(100);
    EXPECT_GT(spinner->currentFrame(), 1);
}

TEST_F(AssetLibraryTest, EachCreateGivesANewIndependentTree) {
    const auto a = library.create("UIBase.TipsAlertMc");
    const auto b = library.create("UIBase.TipsAlertMc");
    ASSERT_NE(a, b);
    // Both trees exist before one is changed, so a text or child shared between them would show up
    // in b.
    ui.get<TextField>(*a, "tipsTxt")->setText("changed");
    ui.get(*a, "closeBtn")->setX(0);
    EXPECT_EQ(ui.textOf(*ui.get(*b, "tipsTxt")), "Message");
    EXPECT_EQ(ui.get(*b, "closeBtn")->x(), 380);
    EXPECT_NE(ui.get(*a, "closeBtn"), ui.get(*b, "closeBtn"));
}

TEST_F(AssetLibraryTest, UnknownNamesGiveNothingAndFamiliesTakeIdMadeNames) {
    // Names are matched by case, and a family's "*" needs at least one character and takes no "-",
    // "." or "/". "main.hero_4001" gives nothing although "main.hero_4001_big" below is made.
    for (const char* name : {"UIBase.Missing", "uibase.tipsalertmc", "hero_face_", "hero_face_40-10", "hero_face_../x",
                             "main.hero_4001", "skins/core.xml", ""}) {
        EXPECT_EQ(library.create(name), nullptr) << name;
        EXPECT_FALSE(library.has(name)) << name;
    }
    // The fill shows which family answered: both "equi" names are 80 wide, so the width alone
    // could not tell them apart.
    const struct {
        std::string name;
        long fill;
        double width;
    } families[] = {
        {"hero_face_4010_0002", 0x446688, 100},
        {"equi_7003_0001", 0x886644, 80},
        {"equi_7004_0006", 0xAA66AA, 80},  // the more specific family
        {"main.hero_4001_big", 0x664488, 200},
    };
    for (const auto& f : families) {
        const auto made = library.create(f.name);
        ASSERT_TRUE(made) << f.name;
        EXPECT_EQ(made->className(), f.name);
        EXPECT_EQ(fillOf(*made), f.fill) << f.name;
        EXPECT_EQ(made->width(), f.width) << f.name;
    }
    // In byte order, capitals before small letters. The families are not listed, not even after
    // objects were made from them.
    EXPECT_EQ(library.classNames(),
              (std::vector<std::string>{"UIBase.CloseBtn", "UIBase.TipsAlertMc", "chat.TabMc", "loading.Spinner",
                                        "test.PanelMc"}));
}

TEST(AssetLibrary, ThePackagedSkinsLoadWithTheShellClasses) {
    AssetLibrary library;
    EXPECT_TRUE(library.loadFolder(platform::AssetsRoot::path() / "skins").empty());
    const auto mask = library.create("GameMaskMc");
    ASSERT_TRUE(mask);
    EXPECT_EQ(mask->width(), 960);
    EXPECT_EQ(mask->height(), 640);
    // The far edges are exclusive: a mask 960 wide covers x from 0 up to, but not including, 960.
    EXPECT_TRUE(mask->hitsShape({959, 639}));
    EXPECT_FALSE(mask->hitsShape({960, 0}));
    const auto error = library.create("IconError");
    ASSERT_TRUE(error);
    EXPECT_EQ(error->className(), "IconError");
    EXPECT_GT(error->width(), 0);
}
