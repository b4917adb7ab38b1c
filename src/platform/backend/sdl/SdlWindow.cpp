/*
 * Ties a stage to an SDL window: events come in through handleEvents(), which passes them to the
 * stage, the text-entry layer or the scheduler, and pictures go out through drawIfChanged(). The
 * two paths feed each other by way of the scheduler: a change in the display books a draw, and a
 * draw ends by handling events, whose handlers may change the display again. Callbacks left with
 * the scheduler or asio carry a life token and do nothing once the window is gone. Mouse positions
 * and the input method's rectangle are converted through a Letterbox built from the window's
 * current size.
 */
#include "platform/backend/sdl/SdlWindow.h"

#include "platform/backend/sdl/SdlCanvas.h"
#include "platform/backend/sdl/StagePainter.h"
#include "platform/core/Trace.h"
#include "platform/display/DisplayChanges.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/input/TextEntryLayer.h"
#include "platform/input/TextEntryTarget.h"

#include <SDL_syswm.h>
#include <asio.hpp>

#include <cmath>
#include <map>
#include <stdexcept>
#include <string>

namespace platform {

namespace {

constexpr std::uint32_t BAR_COLOR = 0x000000;
constexpr int WHEEL_LINES = 3;  // per step of the wheel

// SDL falls back to its window-less drivers when no display answers; they count only when
// asked for by name.
bool realDisplay() {
    // The name is null while no video driver is initialized, and a std::string must not be built
    // from null.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (driver != "offscreen" && driver != "dummy") return true;
    // With SDL_VIDEODRIVER=dummy the dummy driver counts as a display; with the variable unset the
    // same driver is refused.
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    return asked && driver == asked;
}

}  // namespace

// A constructor that throws gets no destructor call, so each failure below first gives back what
// was taken before it.
SdlWindow::SdlWindow(std::shared_ptr<Stage> stagePtr, const std::string& title)
    : DisplayBackend(std::move(stagePtr)), scheduler_(Scheduler::current()),
      clipboard_([this] { scheduler_.post([this, alive = lifeToken()] {
          if (!alive.expired()) handleEvents();
      }); }) {
    // The loop's own signal handling stops the app; SDL's would only queue a quit event.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Drawn in software into the window's own frame buffer, never through a GL texture.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
    }
    // Which driver SDL picked is known only once the subsystem is up, so the check comes after it
    // and takes it down again on refusal.
    if (!realDisplay()) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("cannot open a window: no display");
    }
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, stage()->stageWidth(),
                               stage()->stageHeight(), SDL_WINDOW_RESIZABLE);
    if (!window_ || !SDL_GetWindowSurface(window_)) {
        // The message is copied before the cleanup, whose own SDL calls could replace it.
        const std::string why = SDL_GetError();
        if (window_) SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("cannot open a window: " + why);
    }
    SDL_SetWindowMinimumSize(window_, stage()->stageWidth() / 4, stage()->stageHeight() / 4);
    // Text input runs only while a text-entry field has the focus.
    SDL_StopTextInput();
    arrow_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    hand_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
    // From here on global state points into this object; the destructor unhooks both before
    // anything else.
    Clipboard::setStore(&clipboard_);
    DisplayChanges::setWatcher([this] { requestDraw(); });

    SDL_SysWMinfo info;
    // SDL_GetWindowWMInfo reads the version from the caller's struct, so it has to be filled in
    // before the call.
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window_, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11) {
        // Only X11 gets a loss_, so on other systems lost() is false throughout.
        loss_.emplace(info.info.x11.display, [this] { scheduler_.stop(); });
        connection_.emplace(scheduler_.io(), ConnectionNumber(info.info.x11.display));
        waitForInput();
    } else {
        Trace::write("window: no X11 connection to wait on; polling for input");
        poll();
    }
    // exposed_ starts out true, so this first draw paints a whole frame even if nothing in the
    // display has changed.
    requestDraw();
}

SdlWindow::~SdlWindow() {
    DisplayChanges::setWatcher({});
    Clipboard::setStore(nullptr);
    if (connection_) {
        // The connection belongs to SDL: stop waiting on it without closing it.
        connection_->cancel();
        (void)connection_->release();
    }
    scheduler_.cancel(pollTask_);
    scheduler_.cancel(drawTask_);
    // The frame is plain memory, independent of the display, so it is freed even when the display
    // is lost. Null, when nothing was ever drawn, is accepted.
    SDL_FreeSurface(frame_);
    // Taking the window and the video down talks to the display; a lost one is left as it is.
    if (lost()) return;
    loss_.reset();
    if (TextEntryLayer::instance().focused()) SDL_StopTextInput();
    SDL_FreeCursor(arrow_);
    SDL_FreeCursor(hand_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // The last one out also lets go of what SDL holds besides (its session bus connection).
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

// async_wait reports once, so the handler arms it again after each round. It waits for readability
// only and leaves the reading to SDL. A cancelled wait arrives with an error code, which ends the
// chain.
void SdlWindow::waitForInput() {
    connection_->async_wait(asio::posix::stream_descriptor::wait_read,
                            [this, alive = lifeToken()](const asio::error_code& ec) {
                                if (ec || alive.expired()) return;
                                handleEvents();
                                if (!lost()) waitForInput();
                            });
}

// Each round books the next only after its own events are handled, so rounds cannot pile up behind
// a slow handler.
void SdlWindow::poll() {
    pollTask_ = scheduler_.callAfter(POLL_MS, [this, alive = lifeToken()] {
        if (alive.expired()) return;
        handleEvents();
        poll();
    });
}

std::string SdlWindow::lostDisplay() const { return lost() ? loss_->name() : std::string(); }

// Input goes first, so that what its handlers change is already in the frame drawn. This does not
// wait for MIN_FRAME_MS; a draw still booked will later find the revision unchanged, unless
// something new happened.
void SdlWindow::update() {
    handleEvents();
    drawIfChanged();
}

// Handlers and text-input calls can bring in further events, so the outer loop goes on until a
// pump leaves the queue empty. A nested call returns at once, and the loop already running takes
// its events.
void SdlWindow::handleEvents() {
    if (handling_ || lost()) return;  // a listener that reads the clipboard while we handle
    handling_ = true;
    SDL_Event e;
    do {
        while (SDL_PollEvent(&e) != 0) handle(e);
        // Leaves before syncTextInput() and the pump would talk to a dead display, yet still
        // reaches the line that clears handling_.
        if (lost()) break;
        syncTextInput();
        SDL_PumpEvents();
    } while (!lost() && SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) == SDL_TRUE);
    handling_ = false;
}

void SdlWindow::handle(const SDL_Event& e) {
    switch (e.type) {
    case SDL_QUIT:
        scheduler_.stop();
        break;
    case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
            e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SHOWN) {
            // Makes the next draw a whole one even though the display tree's revision has not
            // moved.
            exposed_ = true;
            requestDraw();
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
    case SDL_MOUSEWHEEL:
        pointer(e);
        break;
    case SDL_TEXTINPUT:
        TextEntryLayer::instance().type(e.text.text);
        break;
    case SDL_KEYDOWN:
        key(e.key.keysym);
        break;
    default:
        break;
    }
}

// Only editing keys act here; characters arrive as SDL_TEXTINPUT. A V without Ctrl or the GUI key
// therefore matches no branch and is not lost.
void SdlWindow::key(const SDL_Keysym& pressed) {
    static const std::map<SDL_Keycode, CaretMove> moves = {
        {SDLK_LEFT, CaretMove::Left}, {SDLK_RIGHT, CaretMove::Right}, {SDLK_HOME, CaretMove::Home},
        {SDLK_END, CaretMove::End}};
    auto& layer = TextEntryLayer::instance();
    const bool command = (pressed.mod & (KMOD_CTRL | KMOD_GUI)) != 0;
    if (pressed.sym == SDLK_BACKSPACE) {
        layer.backspace();
    } else if (pressed.sym == SDLK_RETURN || pressed.sym == SDLK_KP_ENTER) {
        layer.pressReturn();
    } else if ((command && pressed.sym == SDLK_v) || ((pressed.mod & KMOD_SHIFT) != 0 && pressed.sym == SDLK_INSERT)) {
        layer.paste();
    } else if (const auto move = moves.find(pressed.sym); move != moves.end()) {
        layer.moveCaret(move->second);
    }
}

void SdlWindow::pointer(const SDL_Event& e) {
    Stage& s = *stage();
    const Letterbox box = letterbox();
    if (e.type == SDL_MOUSEWHEEL) {
        // A flipped wheel reports the opposite sign: y = 1 becomes -1 step, that is -3 lines. A
        // purely sideways turn has y = 0 and is dropped below.
        const int steps = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
        if (steps != 0) s.pointerWheel({s.mouseX(), s.mouseY()}, steps * WHEEL_LINES);
        return;
    }
    if (e.type == SDL_MOUSEMOTION) {
        const Point at = box.toStage({static_cast<double>(e.motion.x), static_cast<double>(e.motion.y)});
        s.pointerMove(at);
        updateCursor(at);
        return;
    }
    if (e.button.button != SDL_BUTTON_LEFT) return;
    const Point at = box.toStage({static_cast<double>(e.button.x), static_cast<double>(e.button.y)});
    if (e.type == SDL_MOUSEBUTTONDOWN) {
        s.pointerDown(at);
    } else {
        s.pointerUp(at);
    }
}

// Climbs from the object under the pointer through its parents, so a label inside a button-mode
// sprite shows the hand too.
void SdlWindow::updateCursor(const Point& at) {
    bool hand = false;
    for (DisplayObject* o = stage()->targetAt(at); o && !hand; o = o->parent()) {
        const auto* sprite = dynamic_cast<const Sprite*>(o);
        hand = sprite && sprite->buttonMode();
    }
    if (hand == handShown_) return;
    handShown_ = hand;
    SDL_SetCursor(hand ? hand_ : arrow_);
}

// Acts only when the focus has moved. textInputFor_ is compared and never followed, so it may
// outlast its field.
void SdlWindow::syncTextInput() {
    TextEntryTarget* focused = TextEntryLayer::instance().focused();
    if (focused == textInputFor_) return;
    textInputFor_ = focused;
    if (!focused) {
        SDL_StopTextInput();
        return;
    }
    // The input method's candidate window opens at the field.
    const Rectangle r = letterbox().toWindow().transformBounds(focused->viewPort());
    SDL_Rect rect{static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.width), static_cast<int>(r.height)};
    SDL_SetTextInputRect(&rect);
    SDL_StartTextInput();
}

Letterbox SdlWindow::letterbox() const {
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return {w, h, stage()->stageWidth(), stage()->stageHeight()};
}

// A nonzero drawTask_ means a draw is booked, and further requests join it. If MIN_FRAME_MS were
// 16, a request 5 ms after the last draw would wait 11 ms.
void SdlWindow::requestDraw() {
    if (drawTask_ != 0) return;
    const std::int64_t since = scheduler_.elapsedMs() - lastDrawMs_;
    const int wait = since >= MIN_FRAME_MS ? 0 : static_cast<int>(MIN_FRAME_MS - since);
    drawTask_ = scheduler_.callAfter(wait, [this, alive = lifeToken()] {
        if (alive.expired()) return;
        // Cleared before drawing, so that a change made by an event handler during the draw can
        // book the next one.
        drawTask_ = 0;
        drawIfChanged();
    });
}

void SdlWindow::drawIfChanged() {
    if (lost()) return;
    if (!exposed_ && DisplayChanges::revision() == drawnRevision_) {
        DisplayChanges::rearm();
        return;
    }
    // Read before painting: a change made later leaves the revisions different and is drawn next
    // time.
    drawnRevision_ = DisplayChanges::revision();
    // Asked for at each draw, because SDL drops the old surface when the window is resized.
    SDL_Surface* shown = SDL_GetWindowSurface(window_);
    if (!shown) {
        Trace::write(std::string("window: no surface to draw on: ") + SDL_GetError());
        DisplayChanges::rearm();
        return;
    }
    // The frame is kept from one draw to the next: only what changed in it is painted again.
    bool whole = exposed_;
    exposed_ = false;
    // A frame of another size holds nothing of the earlier picture, so it has to be painted whole.
    if (!frame_ || frame_->w != shown->w || frame_->h != shown->h) {
        SDL_FreeSurface(frame_);
        frame_ = SDL_CreateRGBSurfaceWithFormat(0, shown->w, shown->h, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!frame_) throw std::runtime_error(std::string("window: cannot make a frame: ") + SDL_GetError());
        whole = true;
    }
    const Letterbox box = letterbox();
    SdlCanvas canvas(frame_);
    const PixelBox area = PixelBox::covering(box.stageArea());
    whole = whole || !(area == drawnArea_);  // the bars moved
    drawnArea_ = area;
    if (whole) {
        canvas.clear(BAR_COLOR);
        painter_.paint(canvas, *stage(), box.toWindow(), area);
        SDL_BlitSurface(frame_, nullptr, shown, nullptr);
        SDL_UpdateWindowSurface(window_);
    } else if (const PixelBox drawn = painter_.paintChanges(canvas, *stage(), box.toWindow(), area); !drawn.empty()) {
        SDL_Rect rect{drawn.left, drawn.top, drawn.right - drawn.left, drawn.bottom - drawn.top};
        // SDL_BlitSurface writes the clipped result into its target rectangle; the copy keeps
        // `rect` intact for the update call.
        SDL_Rect to = rect;
        SDL_BlitSurface(frame_, &rect, shown, &to);
        SDL_UpdateWindowSurfaceRects(window_, &rect, 1);
    }
    ++frames_;
    lastDrawMs_ = scheduler_.elapsedMs();
    DisplayChanges::rearm();
    handleEvents();
}

}  // namespace platform
