#pragma once

#include "models/ServerInfo.h"
#include "platform/text/TextFormat.h"

#include <optional>
#include <string>
#include <string_view>

namespace kestoria {

// The app's static settings: the build's constants, the account of the current login, and the
// values taken lazily from the configuration file. `API` is read from the configuration on each
// access until it is not empty and then kept; `DefaultFont` is read once and kept, even empty.
// The two text formats are made on first use and shared by all their users, so a user that
// changes one changes it for all.
class Global {
public:
    Global() = delete;

    static constexpr std::string_view GameCode = "KV_EN";
    static constexpr std::string_view DefaultLan = "EN";
    static constexpr std::string_view Ticket_Product_ID = "com.varnisk.runefolly";

    // Replaced at start-up by the application's version number.
    static std::string Version;
    // The account of the current login: its name and the MD5 hex digest of its password (never
    // the password itself), and the chosen server; none until a login.
    static std::string USER_NAME;
    static std::string USER_PASS;
    static std::optional<ServerInfo> SEVER_INFO;

    // Base address of the web API, ending in a slash.
    [[nodiscard]] static std::string API();
    // The address of a command of the web API's common page, for this game:
    // API() + "CommonAPI.aspx?Command=<command>&GameCode=<GameCode>".
    [[nodiscard]] static std::string CommonAPI(std::string_view command);
    // Font name of every text set through the language table.
    [[nodiscard]] static std::string DefaultFont();
    // The labels of text buttons and radio buttons: DefaultFont, 22 points, white, bold.
    [[nodiscard]] static platform::TextFormat& DefaultTextButtonFormat();
    // The tab texts of tabbed windows: DefaultFont, 25 points, white, bold, left, leading -1.
    [[nodiscard]] static platform::TextFormat& DefaultTabButtonTextFormat();
};

}  // namespace kestoria
