#pragma once

#include "platform/backend/DisplayBackend.h"
#include "platform/backend/Letterbox.h"
#include "platform/backend/sdl/SdlClipboard.h"
#include "platform/backend/sdl/StagePainter.h"
#include "platform/backend/sdl/XDisplayLoss.h"
#include "platform/core/Lifetime.h"
#include "platform/time/Scheduler.h"

#include <SDL.h>
#include <asio/posix/stream_descriptor.hpp>

#include <cstdint>
#include <optional>

namespace platform {

class TextEntryTarget;

// The desktop window: the design stage scaled to fit with letterboxing, drawn in software into
// a frame of the window's size and copied to the window's surface, fed by the mouse (pointer, touch through SDL's mouse emulation, wheel),
// the keyboard and input-method text (to the focused field: a native text-entry field or an input
// field on the stage, TextEntryLayer) and the clipboard.
//
// It runs on the scheduler's one thread and sleeps when nothing happens. On X11 it waits on the
// display connection's socket (from SDL_GetWindowWMInfo) with asio; when it becomes readable,
// SDL pumps and the events are handled. Elsewhere (Wayland, others) it polls SDL every
// POLL_MS. Drawing follows changes only: the display tree's change watcher schedules one draw,
// at most one per MIN_FRAME_MS, and a window that is exposed or resized is drawn again. Every
// call that talks to the display (drawing, text input, clipboard) is followed by a pump, since
// it may have read events off the socket that would then wait unseen. When the X display goes
// away (XDisplayLoss), the loop stops, nothing more is asked of the display, and the window is
// left to the ending process rather than taken down through the dead connection.
class SdlWindow : public DisplayBackend, public Lifetime {
public:
    static constexpr int POLL_MS = 30;

    SdlWindow(std::shared_ptr<Stage> stage, const std::string& title);
    ~SdlWindow() override;

    [[nodiscard]] Kind kind() const override { return Kind::Window; }
    void update() override;
    [[nodiscard]] std::uint64_t framesDrawn() const override { return frames_; }
    [[nodiscard]] std::string lostDisplay() const override;

private:
    void waitForInput();
    void poll();
    void handleEvents();
    void handle(const SDL_Event& e);
    // Backspace, return, paste (Ctrl+V, Shift+Insert) and the cursor keys, to the focused field.
    void key(const SDL_Keysym& pressed);
    void pointer(const SDL_Event& e);
    void updateCursor(const Point& at);
    void syncTextInput();
    void requestDraw();
    void drawIfChanged();
    [[nodiscard]] Letterbox letterbox() const;
    [[nodiscard]] bool lost() const { return loss_ && loss_->happened(); }

    Scheduler& scheduler_;
    SDL_Window* window_ = nullptr;
    SDL_Surface* frame_ = nullptr;
    PixelBox drawnArea_{0, 0, 0, 0};  // the stage's place in the frame drawn last
    StagePainter painter_;
    SdlClipboard clipboard_;
    std::optional<asio::posix::stream_descriptor> connection_;
    std::optional<XDisplayLoss> loss_;
    Scheduler::TaskId pollTask_ = 0;
    Scheduler::TaskId drawTask_ = 0;
    std::uint64_t drawnRevision_ = 0;
    bool exposed_ = true;
    std::int64_t lastDrawMs_ = -MIN_FRAME_MS;
    std::uint64_t frames_ = 0;
    const TextEntryTarget* textInputFor_ = nullptr;
    SDL_Cursor* arrow_ = nullptr;
    SDL_Cursor* hand_ = nullptr;
    bool handShown_ = false;
    bool handling_ = false;
};

}  // namespace platform
