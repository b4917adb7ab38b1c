// The kestoria executable, run as a program.
#include "BuildInfo.h"
#include "support/ChildProgram.h"

#include "platform/io/AssetsRoot.h"
#include "support/FreePort.h"
#include "support/PackagedAssets.h"
#include "support/TempFolder.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

using testsupport::ChildProgram;

namespace {

// Each call starts a new process, so static state such as Global cannot carry over from one run to
// the next or from the test program itself.
ChildProgram::Result kestoria(const std::vector<std::string>& arguments) {
    return ChildProgram::run(KESTORIA_EXECUTABLE, arguments);
}

// 0xRRGGBB at a point of a PNG file; -1 when it cannot be read.
std::int64_t pixelOf(const std::filesystem::path& png, int x, int y) {
    SDL_Surface* read = IMG_Load(png.string().c_str());
    if (!read) return -1;
    // A PNG may load in one of several pixel layouts. Converting to a single 32-bit layout lets
    // the code below read a pixel as one integer, whatever the file held.
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(read, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(read);
    if (!rgb) return -1;
    // The pitch counts bytes and may include padding at the row's end, so the row is found by byte
    // arithmetic first and only then indexed as 32-bit pixels. The point must lie inside the
    // image, as nothing here checks it.
    const auto* row = static_cast<const std::uint8_t*>(rgb->pixels) + static_cast<std::ptrdiff_t>(y) * rgb->pitch;
    const std::uint32_t argb = reinterpret_cast<const std::uint32_t*>(row)[x];
    SDL_FreeSurface(rgb);
    // Dropping the alpha byte leaves 0 to 0xFFFFFF, so a real colour can never be mistaken for the
    // -1 of a failed read.
    return argb & 0xFFFFFF;
}

}  // namespace

TEST(MainTest, HelpDocumentsEveryOptionAndVersionTellsTheVersion) {
    const auto help = kestoria({"--help"});
    EXPECT_EQ(help.status, 0);
    for (const char* option : {"--headless", "--assets DIR", "--data-dir DIR", "--trace", "--help", "--version",
                               "--screenshot FILE"}) {
        EXPECT_NE(help.out.find(option), std::string::npos) << option << " in:\n" << help.out;
    }
    const auto version = kestoria({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, std::string(KESTORIA_VERSION) + "\n");

    // One option is unknown and the other lacks its value. Both must give status 2, apart from the
    // 1 of a failed start up, and name the option on the error stream.
    for (const auto& wrong : std::vector<std::vector<std::string>>{{"--fullscreen"}, {"--assets"}}) {
        const auto refused = kestoria(wrong);
        EXPECT_EQ(refused.status, 2) << wrong.front();
        EXPECT_NE(refused.err.find(wrong.front()), std::string::npos) << refused.err;
    }
}

TEST(MainTest, StartsHeadlessAndPutsTheStartScreenUp) {
    testsupport::TempFolder run;
    // Its web API on a port where nothing listens, whatever else runs on this machine.
    testsupport::PackagedAssets::copyTo(run.path() / "assets", testsupport::FreePort::pick(),
                                        testsupport::FreePort::pick());
    const auto shot = run.path() / "start.png";
    // The screenshot is taken once the running app has settled, and ends the run.
    const auto result = kestoria({"--headless", "--assets", (run.path() / "assets").string(), "--data-dir",
                                  (run.path() / "data").string(), "--screenshot", shot.string()});
    // A failed run must stop the test here, since the pixel check below needs the screenshot it
    // leaves.
    ASSERT_EQ(result.status, 0) << result.err;
    // The start screen's skin, in a corner: no web API answers this run, so the version check's
    // failure tip stands in the middle.
    EXPECT_EQ(pixelOf(shot, 20, 620), 0x14213D);
}

TEST(MainTest, AMissingPackagedFileEndsStartUpNamingItsPath) {
    testsupport::TempFolder assets;
    const auto source = platform::AssetsRoot::path();
    // The parts are copied one by one so that the language folder stays out, which makes
    // lan/EN.xml the file the message has to name.
    for (const char* part : {"skins", "icons", "config", "application.xml"}) {
        std::filesystem::copy(source / part, assets.path() / part, std::filesystem::copy_options::recursive);
    }
    const auto result = kestoria({"--headless", "--assets", assets.path().string()});
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.err.find((assets.path() / "lan/EN.xml").string()), std::string::npos) << result.err;
}

TEST(MainTest, APackagedFileCutOffEndsStartUpNamingItsPath) {
    for (const char* cut : {"lan/EN.xml", "config/GameConfig_KV_EN.xml", "skins/core.xml", "application.xml"}) {
        // A new copy for each pass keeps the damage to one file; otherwise an earlier cut could be
        // the one reported.
        testsupport::TempFolder assets;
        std::filesystem::copy(platform::AssetsRoot::path(), assets.path(), std::filesystem::copy_options::recursive);
        const auto file = assets.path() / cut;
        ASSERT_TRUE(std::filesystem::exists(file)) << cut;
        // Half the file remains, so it still exists and opens, but its XML breaks off before the
        // root element is closed. This tests the parsing error rather than the missing file.
        std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
        const auto result = kestoria({"--headless", "--assets", assets.path().string(), "--data-dir",
                                      (assets.path() / "data").string(), "--screenshot",
                                      (assets.path() / "shot.png").string()});
        EXPECT_EQ(result.status, 1) << cut << ": " << result.err;
        EXPECT_NE(result.err.find(file.string()), std::string::npos) << result.err;
    }
}
