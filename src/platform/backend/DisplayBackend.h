#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace platform {

class Stage;

// How the app shows its stage: in a desktop window (drawing, mouse, wheel, keyboard and input
// method text, clipboard) or nowhere (headless: tests and --headless). Chosen once at start; the
// back end then does its work on the scheduler's loop by itself and stops the loop when the
// user closes the window or the display goes away. Screenshots come from StageImage, the same with either.
class DisplayBackend {
public:
    enum class Kind { Headless, Window };
    // A window draws at most once in this many milliseconds, however often the tree changes.
    static constexpr int MIN_FRAME_MS = 16;

    // Throws std::runtime_error when a window cannot be opened (no display). Needs the
    // scheduler installed, and must go before it does.
    [[nodiscard]] static std::unique_ptr<DisplayBackend> open(Kind kind, std::shared_ptr<Stage> stage,
                                                              const std::string& title);

    virtual ~DisplayBackend() = default;
    DisplayBackend(const DisplayBackend&) = delete;
    DisplayBackend& operator=(const DisplayBackend&) = delete;

    [[nodiscard]] virtual Kind kind() const = 0;
    [[nodiscard]] const std::shared_ptr<Stage>& stage() const { return stage_; }

    // Takes the input waiting, then draws the stage if it changed since it was last drawn. The
    // loop does both by itself; tests call this after pushing input.
    virtual void update() = 0;
    // How many times the stage has been drawn (never, headless).
    [[nodiscard]] virtual std::uint64_t framesDrawn() const = 0;
    // The name of the display when it went away under the app (its server ended), which stopped
    // the loop; empty while it is there, and always headless.
    [[nodiscard]] virtual std::string lostDisplay() const { return {}; }

protected:
    explicit DisplayBackend(std::shared_ptr<Stage> stage) : stage_(std::move(stage)) {}

private:
    std::shared_ptr<Stage> stage_;
};

}  // namespace platform
