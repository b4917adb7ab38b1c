#pragma once

#include "platform/core/Value.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kestoria {

// One chat record (a 201/7 push, a row of the 201/5 history) read by the reading rules, and the
// line markup the chat shows for it. Whatever a player typed (names, the extra label, the text
// of channels 0 to 2) is escaped, so it shows as typed and a name link gives back the exact
// name; a system line's text (channel 3) is the server's markup and stays so.
// What a record may bring is bounded as it is read: the message to the 500 units a message is
// cut to when it is sent, the names and the label to NAME_UNITS, far beyond any name the game
// gives, so that no record can make a line that takes the panel long to read or lay out.
struct ChatLine {
    static constexpr std::size_t MESSAGE_UNITS = 500;
    static constexpr std::size_t NAME_UNITS = 64;

    std::int32_t channel = 0;
    std::string sender;
    std::string extra;  // channel 0: the player whispered to; else a label shown in brackets
    std::string text;
    std::int32_t faction = -1;  // -1 for a value outside 0 to 2

    // None for a record that is no list or whose channel lies outside 0 to 3.
    [[nodiscard]] static std::optional<ChatLine> read(const platform::Value& record);

    // "<a href='event:NAME'>SHOWN</a>": a tap on it raises the link event with the name.
    [[nodiscard]] static std::string nameLink(std::string_view name, std::string_view shown);

    // The body wrapped as one paragraph in the line colour, in the chat's font settings.
    [[nodiscard]] std::string markup(std::string_view tagText, std::string_view lineColor) const;

private:
    [[nodiscard]] std::string body(std::string_view tagText) const;
};

}  // namespace kestoria
