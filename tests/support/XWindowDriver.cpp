/*
 * Finds a window by polling xdotool for its title, sends it pointer and key input through further
 * xdotool runs, and reads its colours from a picture taken by xwd. The window id is the one thing
 * kept between calls. Input that fails throws, while a picture or point that cannot be read gives
 * -1, so a caller can look again.
 */
#include "support/XWindowDriver.h"

#include "support/ChildProgram.h"
#include "support/RealTimeWait.h"

#include <cmath>
#include <stdexcept>
#include <vector>

namespace testsupport {

namespace {

const std::string XDOTOOL = "/usr/bin/xdotool";
const std::string XWD = "/usr/bin/xwd";

void xdotool(const std::vector<std::string>& arguments) {
    const auto done = ChildProgram::run(XDOTOOL, arguments);
    if (done.status != 0) throw std::runtime_error("xdotool failed: " + done.err);
}

// Halves round away from zero: 10.5 becomes "11".
std::string coordinate(double v) { return std::to_string(static_cast<int>(std::lround(v))); }

// The caller makes sure that four bytes follow `at`. The bytes 00 00 01 00 give 256; the cast
// stops bytes from 0x80 up from being sign-extended.
std::uint32_t bigEndian(const std::string& bytes, std::size_t at) {
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
    return v;
}

}  // namespace

std::string XWindowDriver::search(const std::string& title) {
    // xdotool reads the name as a regular expression: the anchors demand the whole title, and
    // special characters in it act as a pattern.
    const auto found = ChildProgram::run(XDOTOOL, {"search", "--onlyvisible", "--name", "^" + title + "$"});
    return found.status == 0 ? found.out.substr(0, found.out.find('\n')) : std::string();
}

XWindowDriver XWindowDriver::find(const std::string& title, BackgroundProgram& program, int waitMs) {
    std::string id;
    bool ended = false;
    waitInRealTime([&] {
        id = search(title);
        // Asked only when no window was found; a program that has ended stops the wait early.
        ended = id.empty() && !program.running();
        return !id.empty() || ended;
    }, waitMs);
    if (!id.empty()) return XWindowDriver(id);
    const std::string how = ended ? "the program ended with status " + std::to_string(program.wait())
                                  : "none in " + std::to_string(waitMs) + " ms";
    throw std::runtime_error("no window \"" + title + "\" showed (" + how + "): " + program.errors());
}

void XWindowDriver::pointer(const platform::Point& at, const std::string& button, const std::string& action) const {
    // Move and button go into one xdotool run, in this order, so the button acts at the new place.
    std::vector<std::string> words{"mousemove", "--window", id_, coordinate(at.x), coordinate(at.y)};
    if (!action.empty()) {
        words.push_back(action);
        words.push_back(button);
    }
    xdotool(words);
}

void XWindowDriver::click(const platform::Point& at) const { pointer(at, "1", "click"); }

void XWindowDriver::press(const platform::Point& at) const { pointer(at, "1", "mousedown"); }

void XWindowDriver::moveTo(const platform::Point& at) const { pointer(at, "", ""); }

// Takes no point: the button comes up where the pointer is, so a drag is press, moveTo, release.
void XWindowDriver::release() const { xdotool({"mouseup", "1"}); }

void XWindowDriver::type(const std::string& text) const { xdotool({"type", "--delay", "30", text}); }

std::int64_t XWindowDriver::pixel(const platform::Point& at) const { return pixels({at}).front(); }

std::vector<std::int64_t> XWindowDriver::pixels(const std::vector<platform::Point>& points) const {
    // One picture serves all the points, so their colours belong to the same moment.
    const auto shot = ChildProgram::run(XWD, {"-silent", "-id", id_});
    std::vector<std::int64_t> colours;
    colours.reserve(points.size());
    for (const auto& at : points) colours.push_back(shot.status == 0 ? pixelOf(shot.out, at) : -1);
    return colours;
}

std::int64_t XWindowDriver::pixelOf(const std::string& xwd, const platform::Point& at) {
    // The header: 25 big-endian words, then the window name, then the colour map (12 bytes an
    // entry), then the rows of pixels.
    constexpr std::size_t HEADER_WORDS = 25;
    if (xwd.size() < HEADER_WORDS * 4) return -1;
    const std::uint32_t headerSize = bigEndian(xwd, 0);
    const std::uint32_t width = bigEndian(xwd, 4 * 4);
    const std::uint32_t height = bigEndian(xwd, 5 * 4);
    const std::uint32_t byteOrder = bigEndian(xwd, 7 * 4);  // 0: least significant byte first
    const std::uint32_t bitsPerPixel = bigEndian(xwd, 11 * 4);
    const std::uint32_t bytesPerLine = bigEndian(xwd, 12 * 4);
    const std::uint32_t colours = bigEndian(xwd, 19 * 4);
    // A negative coordinate wraps to a huge unsigned number (-1 to 4294967295), so the test
    // against the width or height rejects it too.
    const auto x = static_cast<std::uint32_t>(std::lround(at.x));
    const auto y = static_cast<std::uint32_t>(std::lround(at.y));
    if (bitsPerPixel != 32 || x >= width || y >= height) return -1;
    // With a header of 160 bytes, 256 colours and 400 bytes a line, the point (2, 3) is at 160 +
    // 3072 + 1200 + 8 = 4440.
    const std::size_t offset = headerSize + colours * 12 + static_cast<std::size_t>(y) * bytesPerLine + x * 4;
    if (offset + 4 > xwd.size()) return -1;
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        const auto byte = static_cast<unsigned char>(xwd[offset + i]);
        // The bytes 33 22 11 00 in order 0, or 00 11 22 33 in the other, both give 0x112233.
        value |= byteOrder == 0 ? static_cast<std::uint32_t>(byte) << (8 * i) : static_cast<std::uint32_t>(byte) << (8 * (3 - i));
    }
    // Drops the byte above the colour, which could otherwise make equal colours differ.
    return value & 0xFFFFFF;
}

}  // namespace testsupport
