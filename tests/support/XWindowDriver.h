#pragma once

#include "platform/geom/Point.h"
#include "support/BackgroundProgram.h"

#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

// A window of a program under test on the virtual display (XvfbServer), driven with real X
// input events (xdotool, through the XTest extension) and read back pixel by pixel (xwd), the
// way a player's mouse and keyboard reach it. Points are in the window's own pixels.
// scripts/install-deps installs both tools.
class XWindowDriver {
public:
    // The first window with this title that `program` shows, waited for up to `waitMs`; throws
    // when none shows, saying whether the program ended and what it wrote to its error output.
    static XWindowDriver find(const std::string& title, BackgroundProgram& program, int waitMs);

    void click(const platform::Point& at) const;
    void press(const platform::Point& at) const;
    void moveTo(const platform::Point& at) const;
    void release() const;
    // Keys typed into the window that has the keyboard (the one under the pointer).
    void type(const std::string& text) const;
    // 0xRRGGBB at a point of the window; -1 when it cannot be read.
    [[nodiscard]] std::int64_t pixel(const platform::Point& at) const;
    // The colours at several points of one picture of the window (-1 where it has none).
    [[nodiscard]] std::vector<std::int64_t> pixels(const std::vector<platform::Point>& at) const;

private:
    // One look for the window; empty when none shows yet.
    static std::string search(const std::string& title);
    explicit XWindowDriver(std::string id) : id_(std::move(id)) {}
    void pointer(const platform::Point& at, const std::string& button, const std::string& action) const;
    // The colour at a point of a window picture in xwd's format, -1 outside it.
    [[nodiscard]] static std::int64_t pixelOf(const std::string& xwd, const platform::Point& at);

    std::string id_;
};

}  // namespace testsupport
