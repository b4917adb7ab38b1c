/*
 * Opens a real SDL window on a virtual X display and checks what it draws and how it passes on
 * input. Stage changes are drawn as the manual clock advances, and the tests read pixels back from
 * the window surface. Input goes the other way: SDL events are pushed into the queue,
 * window->update() handles them, and they end up at stage listeners or the focused text field.
 * Tests settle the window first, so that later counts and pixels reflect only their own changes.
 */
#include "platform/backend/DisplayBackend.h"

#include "platform/assets/AssetLibrary.h"
#include "platform/backend/ScreenshotOnSettle.h"
#include "platform/core/SingletonReset.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/events/MouseEvent.h"
#include "platform/input/TextEntryLayer.h"
#include "platform/system/Clipboard.h"
#include "platform/text/NativeTextEntry.h"
#include "support/ManualClock.h"
#include "support/PictureSkin.h"
#include "support/TempFolder.h"
#include "support/XvfbServer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

using platform::DisplayBackend;
using platform::MouseEvent;
using platform::Shape;
using platform::Sprite;
using platform::Stage;

namespace {

// The offset is part of the drawing and the shape itself stays at 0,0. Setting x on the shape
// later therefore adds to the x given here.
std::shared_ptr<Shape> rect(double x, double y, double w, double h, std::uint32_t color) {
    auto s = std::make_shared<Shape>();
    s->graphics().beginFill(color);
    s->graphics().drawRect(x, y, w, h);
    return s;
}

// Records the pointer events that reach the stage.
struct PointerLog : platform::Lifetime {
    void onEvent(MouseEvent& e) {
        // Coordinates are cut to whole numbers to keep the lines easy to compare. The delta is
        // added for wheel events only.
        lines.push_back(e.type() + " " + std::to_string(static_cast<int>(e.stageX())) + "," +
                        std::to_string(static_cast<int>(e.stageY())) +
                        (e.type() == MouseEvent::MOUSE_WHEEL ? " " + std::to_string(e.delta()) : ""));
    }
    std::vector<std::string> lines;
};

SDL_Event mouseButton(Uint32 type, int x, int y) {
    SDL_Event e;
    // SDL_Event is a union, so the whole of it is cleared; fields not set below, such as the
    // window id, are 0.
    std::memset(&e, 0, sizeof e);
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event textInput(const char* utf8) {
    SDL_Event e;
    std::memset(&e, 0, sizeof e);
    e.type = SDL_TEXTINPUT;
    // Copies at most one byte less than the buffer holds, so the cleared last byte still ends the
    // string. Longer text would be cut, possibly inside a UTF-8 character.
    std::strncpy(e.text.text, utf8, sizeof e.text.text - 1);
    return e;
}

SDL_Event key(SDL_Keycode sym) {
    SDL_Event e;
    std::memset(&e, 0, sizeof e);
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = sym;
    return e;
}

// SDL copies the event into its queue, so a local one will do. ASSERT_EQ returns from this helper
// only, so after a failed push the test is marked failed but carries on.
void push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }

// The one window the test opened (SDL2 has no list of windows; ids count up from 1).
SDL_Window* onlyWindow() {
    for (Uint32 id = 1; id < 4096; ++id) {
        if (SDL_Window* w = SDL_GetWindowFromID(id)) return w;
    }
    return nullptr;
}

// The window's pixel at a window point (0xRRGGBB), read from its software-drawn surface.
std::uint32_t windowPixel(int x, int y) {
    SDL_Surface* surface = SDL_GetWindowSurface(onlyWindow());
    // This value has bits above the lower 24, so it cannot equal any 0xRRGGBB colour and a missing
    // surface fails the comparison.
    if (!surface) return 0xDEADBEEF;
    Uint32 raw = 0;
    // Rows are pitch bytes apart, which may be more than the width times the pixel size. The point
    // has to lie inside the window, as nothing here checks it.
    std::memcpy(&raw, static_cast<Uint8*>(surface->pixels) + y * surface->pitch + x * surface->format->BytesPerPixel,
                surface->format->BytesPerPixel);
    Uint8 r = 0, g = 0, b = 0;
    SDL_GetRGB(raw, surface->format, &r, &g, &b);
    return (std::uint32_t{r} << 16) | (std::uint32_t{g} << 8) | b;
}

// How many pixels of the window's box are dark (text on a light ground).
int darkPixelsIn(int x0, int y0, int x1, int y1) {
    int dark = 0;
    for (int y = y0; y < y1; ++y) {
        // The right and bottom edges are excluded. Only the low byte, blue, is tested, which is
        // enough to tell dark text from a white ground.
        for (int x = x0; x < x1; ++x) dark += (windowPixel(x, y) & 0xFF) < 0x80 ? 1 : 0;
    }
    return dark;
}

class WindowTest : public testsupport::ManualClockTest {
protected:
    WindowTest() {
        (void)testsupport::XvfbServer::shared();
        // The virtual display has to be up before this call, since SDL connects to it when the
        // window opens.
        window = DisplayBackend::open(DisplayBackend::Kind::Window, stage, "window test");
        // Drops the events that opening the window produced, so they do not mix with those a test
        // pushes.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }

    // Settles the window: the first draw and whatever the display sent meanwhile.
    void settle() {
        // Waits out the shortest frame interval first, so that a draw held back by the frame limit
        // can happen.
        advance(DisplayBackend::MIN_FRAME_MS);
        window->update();
    }

    // Declared before the window, so it is destroyed after it and the window does not outlive the
    // test's hold on its stage.
    std::shared_ptr<Stage> stage = std::make_shared<Stage>();
    std::unique_ptr<DisplayBackend> window;
};

}  // namespace

TEST_F(WindowTest, ShowsTheTreeAndItsScreenshotIsTheStageAtTheDesignSize) {
    stage->addChild(rect(0, 0, 960, 640, 0x203040));
    auto panel = stage->addChild(std::make_shared<Sprite>());
    panel->setX(100);
    panel->setY(100);
    panel->graphics().beginFill(0xFF0000);
    panel->graphics().lineStyle(2, 0xFFFFFF);
    panel->graphics().drawRoundRect(0, 0, 300, 200, 20);
    auto inner = panel->addChild(rect(20, 20, 400, 50, 0x00FF00));
    // The mask shares the panel's coordinates: 0 to 280 there is 100 to 380 on the stage. Its
    // black fill does not show; only its outline counts.
    inner->setMask(panel->addChild(rect(0, 0, 280, 200, 0)));
    settle();
    EXPECT_GE(window->framesDrawn(), 1U);
    EXPECT_EQ(windowPixel(50, 50), 0x203040U);
    // Below the green strip, which covers y from 120 to 170, so the panel's own fill shows.
    EXPECT_EQ(windowPixel(200, 250), 0xFF0000U);
    EXPECT_EQ(windowPixel(200, 140), 0x00FF00U);
    EXPECT_EQ(windowPixel(390, 140), 0xFF0000U);  // the mask stops the green at 380

    testsupport::TempFolder folder;
    const auto file = folder.path() / "shot.png";
    // Stays -1 if the callback never runs, which sets that case apart from a failed save, 0.
    int written = -1;
    platform::ScreenshotOnSettle shot(stage, file, [&](bool saved) { written = saved ? 1 : 0; });
    // The stage has to stay unchanged for the quiet time, and one more check interval lets the
    // next check notice it.
    advance(platform::ScreenshotOnSettle::QUIET_MS + platform::ScreenshotOnSettle::CHECK_MS);
    ASSERT_EQ(written, 1);
    SDL_Surface* png = IMG_Load(file.string().c_str());
    ASSERT_NE(png, nullptr) << IMG_GetError();
    EXPECT_EQ(png->w, 960);
    EXPECT_EQ(png->h, 640);
    // Gives every pixel four bytes whatever the PNG's own format, so the image can be read as an
    // array of Uint32.
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_ARGB8888, 0);
    const auto* pixels = static_cast<const Uint32*>(rgb->pixels);
    const std::size_t count = static_cast<std::size_t>(rgb->w) * static_cast<std::size_t>(rgb->h);
    bool uniform = true;
    for (std::size_t i = 1; i < count && uniform; ++i) uniform = pixels[i] == pixels[0];
    EXPECT_FALSE(uniform);
    // Row 250, column 200, the same point as the red window pixel above. The mask drops the alpha
    // byte.
    EXPECT_EQ(pixels[250 * 960 + 200] & 0xFFFFFF, 0xFF0000U);
    SDL_FreeSurface(rgb);
    SDL_FreeSurface(png);
}

TEST_F(WindowTest, ShowsASkinsPictureWhereTheScreenshotHasIt) {
    // Shared objects are reset before the skin is set up and again at the end, so this test
    // neither inherits their state nor passes it on.
    platform::SingletonReset::resetAll();
    const testsupport::PictureSkin skin;
    using P = testsupport::PictureSkin;
    stage->addChild(platform::AssetLibrary::instance().create("pic.Half"));
    settle();
    EXPECT_EQ(windowPixel(P::LEFT + 5, P::TOP + 20), P::TINT);
    EXPECT_EQ(windowPixel(P::LEFT + 30, P::TOP + 20), 0xFFFFFFU);
    platform::SingletonReset::resetAll();
}

TEST_F(WindowTest, DrawsOnlyAfterAChangeAndABurstOfChangesOnce) {
    auto box = stage->addChild(rect(0, 0, 10, 10, 0xFF0000));
    settle();
    const auto first = window->framesDrawn();
    // Five seconds without a change must not add a frame.
    advance(5000);
    window->update();
    EXPECT_EQ(window->framesDrawn(), first);

    // The box ends at x 49 and covers 49 to 58, so the pixel at 52 is red only if the last of the
    // fifty positions was drawn.
    for (int i = 0; i < 50; ++i) box->setX(i);
    advance(0);  // long since the last frame: drawn at once
    EXPECT_EQ(window->framesDrawn(), first + 1);
    EXPECT_EQ(windowPixel(52, 5), 0xFF0000U);

    // Changes right after a frame wait for the next frame's time.
    box->setX(100);
    advance(DisplayBackend::MIN_FRAME_MS / 2);
    // Falls inside the same waiting time as the move to 100, so both changes share one frame and
    // only x 200 is drawn.
    box->setX(200);
    EXPECT_EQ(window->framesDrawn(), first + 1);
    advance(DisplayBackend::MIN_FRAME_MS);
    EXPECT_EQ(window->framesDrawn(), first + 2);
    EXPECT_EQ(windowPixel(205, 5), 0xFF0000U);

    // A new drawing in the same place is drawn anew.
    box->graphics().clear();
    box->graphics().beginFill(0x0000FF);
    box->graphics().drawRect(0, 0, 10, 10);
    advance(DisplayBackend::MIN_FRAME_MS);
    EXPECT_EQ(windowPixel(205, 5), 0x0000FFU);
}

TEST_F(WindowTest, TheMouseReachesTheStageThroughTheLetterbox) {
    PointerLog log;
    for (auto type : {MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_UP, MouseEvent::CLICK, MouseEvent::MOUSE_WHEEL}) {
        stage->addEventListener(type, &log, &PointerLog::onEvent);
    }
    settle();
    // Twice as wide as the stage: bars of 480 pixels left and right.
    SDL_SetWindowSize(onlyWindow(), 1920, 640);
    // The X server applies a resize in its own time, so the test waits until SDL reports the new
    // width.
    ASSERT_TRUE(clock.runUntil([] {
        int w = 0;
        SDL_GetWindowSize(onlyWindow(), &w, nullptr);
        return w == 1920;
    }));
    settle();
    EXPECT_EQ(windowPixel(100, 300), 0x000000U);  // a bar
    EXPECT_EQ(windowPixel(960, 300), 0xFFFFFFU);  // the stage

    // The height is unchanged, so the scale stays 1 and only the 480 pixel bar is taken off:
    // window x 580 becomes stage x 100.
    push(mouseButton(SDL_MOUSEBUTTONDOWN, 480 + 100, 50));
    push(mouseButton(SDL_MOUSEBUTTONUP, 480 + 100, 50));
    SDL_Event wheel;
    std::memset(&wheel, 0, sizeof wheel);
    wheel.type = SDL_MOUSEWHEEL;
    // One notch down becomes a delta of -3. The event sets no position, so the stage reports the
    // place of the last button event.
    wheel.wheel.y = -1;
    push(wheel);
    window->update();
    // Only a press and a release were pushed; the click is derived from the pair and follows the
    // release.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"mouseDown 100,50", "mouseUp 100,50", "click 100,50",
                                                   "mouseWheel 100,50 -3"}));
}

TEST_F(WindowTest, KeyboardAndInputMethodTextGoToTheFocusedTextEntryField) {
    platform::NativeTextEntry field;
    field.setViewPort({100, 100, 200, 30});
    field.setMaxChars(8);
    field.attach();
    // The true makes this a field of several lines, so Return acts differently here than in the
    // first field.
    platform::NativeTextEntry notes(true);
    notes.setViewPort({100, 200, 200, 90});
    notes.attach();
    PointerLog log;
    stage->addEventListener(MouseEvent::MOUSE_DOWN, &log, &PointerLog::onEvent);
    settle();
    push(textInput("lost"));  // nothing has the focus yet
    push(mouseButton(SDL_MOUSEBUTTONDOWN, 150, 115));
    push(mouseButton(SDL_MOUSEBUTTONUP, 150, 115));
    window->update();
    EXPECT_EQ(platform::TextEntryLayer::instance().focused(), &field);
    EXPECT_TRUE(SDL_IsTextInputActive());
    EXPECT_TRUE(log.lines.empty());  // the field took the press

    push(textInput("Kes"));
    // Six bytes but two characters. The backspace that follows has to remove a whole character,
    // three bytes, not one.
    push(textInput("\xE5\x90\x8D\xE5\xAD\x97"));  // committed by an input method
    push(key(SDLK_BACKSPACE));
    // "Kes" and one Chinese character make 4 of the 8 allowed, so "tori" fits and the last letter
    // is dropped. The limit counts characters, not bytes.
    push(textInput("toria"));  // the field keeps to its 8 characters
    push(key(SDLK_RETURN));  // the done key
    window->update();
    EXPECT_EQ(field.text(), "Kes\xE5\x90\x8Dtori");
    // The window shows it in the field's box (its frame left out).
    EXPECT_GT(darkPixelsIn(103, 103, 297, 127), 20);

    // Return starts a new line in a field of several.
    push(mouseButton(SDL_MOUSEBUTTONDOWN, 150, 250));
    push(textInput("one"));
    push(key(SDLK_KP_ENTER));
    push(textInput("two"));
    window->update();
    EXPECT_EQ(notes.text(), "one\ntwo");
    EXPECT_EQ(field.text(), "Kes\xE5\x90\x8Dtori");

    // A press elsewhere takes the focus away and reaches the stage.
    push(mouseButton(SDL_MOUSEBUTTONDOWN, 600, 400));
    window->update();
    EXPECT_EQ(platform::TextEntryLayer::instance().focused(), nullptr);
    EXPECT_FALSE(SDL_IsTextInputActive());
    EXPECT_EQ(log.lines, (std::vector<std::string>{"mouseDown 600,400"}));
    // With the focus gone, typed text has no receiver and must not reach the field that had it
    // earlier.
    push(textInput("more"));
    window->update();
    EXPECT_EQ(field.text(), "Kes\xE5\x90\x8Dtori");
}

TEST_F(WindowTest, TheClipboardIsTheSystemsWhileTheWindowIsOpen) {
    platform::Clipboard::setText("http://site.example/fight-s1-42.aspx");
    char* seen = SDL_GetClipboardText();
    EXPECT_STREQ(seen, "http://site.example/fight-s1-42.aspx");
    // SDL hands out a copy that the caller owns and has to release with SDL_free.
    SDL_free(seen);
    // Written through SDL directly, so the next read shows that Clipboard asks the system and does
    // not return its own last text.
    SDL_SetClipboardText("from another program");
    EXPECT_EQ(platform::Clipboard::text(), "from another program");
    // Closing the window takes the system clipboard away, and from here Clipboard keeps the text
    // in memory.
    window.reset();
    platform::Clipboard::setText("in memory");
    EXPECT_EQ(platform::Clipboard::text(), "in memory");
}
