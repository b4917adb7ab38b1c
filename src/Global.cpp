/*
 * Keeps process-wide settings in static storage and fills the configuration-backed ones when they
 * are first asked for. Both label formats are built from the configured font name, so the
 * configuration has to be loaded before anything asks for a font or a format. One hook, registered
 * during static initialisation, puts every value back to its starting state.
 */
#include "Global.h"

#include "platform/core/SingletonReset.h"
#include "utils/ConfigUtils.h"

#include <cstdint>

namespace kestoria {

namespace {

constexpr std::string_view initialVersion = "1.1.1";

std::string api;
std::optional<std::string> defaultFont;
std::optional<platform::TextFormat> textButtonFormat;
std::optional<platform::TextFormat> tabButtonTextFormat;

constexpr std::uint32_t WHITE = 0xFFFFFF;

// Goes through DefaultFont(), so building the first format also fixes the font name for later
// callers.
platform::TextFormat labelFormat(double size) {
    platform::TextFormat format;
    format.font = Global::DefaultFont();
    format.size = size;
    format.color = WHITE;
    format.bold = true;
    return format;
}

}  // namespace

std::string Global::Version{initialVersion};
std::string Global::USER_NAME;
std::string Global::USER_PASS;
std::optional<ServerInfo> Global::SEVER_INFO;

namespace {

// The comma expression is there for its side effect: add() runs while statics are initialised, and
// the constant only gives it a place to run.
[[maybe_unused]] const bool resetRegistered = (platform::SingletonReset::add([] {
                                                   Global::Version = std::string(initialVersion);
                                                   Global::USER_NAME.clear();
                                                   Global::USER_PASS.clear();
                                                   Global::SEVER_INFO.reset();
                                                   api.clear();
                                                   defaultFont.reset();
                                                   textButtonFormat.reset();
                                                   tabButtonTextFormat.reset();
                                               }),
                                               true);

}  // namespace

std::string Global::API() {
    if (api.empty()) api = ConfigUtils::getText("API");
    return api;
}

std::string Global::CommonAPI(std::string_view command) {
    return API() + "CommonAPI.aspx?Command=" + std::string(command) + "&GameCode=" + std::string(GameCode);
}

std::string Global::DefaultFont() {
    // The optional tells "not read yet" from "read and empty", which the plain string behind API()
    // cannot.
    if (!defaultFont) defaultFont = ConfigUtils::getText("DefaultFont");
    return *defaultFont;
}

// The reference points into the optional, so it dangles once the reset hook has run.
platform::TextFormat& Global::DefaultTextButtonFormat() {
    if (!textButtonFormat) textButtonFormat = labelFormat(22);
    return *textButtonFormat;
}

platform::TextFormat& Global::DefaultTabButtonTextFormat() {
    if (!tabButtonTextFormat) {
        tabButtonTextFormat = labelFormat(25);
        tabButtonTextFormat->align = platform::TextFormatAlign::Left;
        tabButtonTextFormat->leading = -1;
    }
    return *tabButtonTextFormat;
}

}  // namespace kestoria
