/*
 * Turns a raw chat record into one line of markup. read checks the channel and cuts the fields,
 * body joins tag, names and message, and markup wraps the result in a paragraph. Escaping happens
 * in body, not in read, so the names in the struct are raw text and must not be shown as markup
 * directly.
 */
#include "views/chat/ChatLine.h"

#include "models/protocol/ColorProtocol.h"
#include "platform/core/Utf16.h"
#include "utils/FieldReader.h"
#include "utils/Language.h"
#include "utils/MarkupText.h"

namespace kestoria {

namespace {

constexpr std::int32_t WHISPER = 0;
constexpr std::int32_t SYSTEM = 3;
constexpr std::string_view WHISPERS_TO = "2012,23040";

}  // namespace

std::optional<ChatLine> ChatLine::read(const platform::Value& record) {
    if (!record.isArray()) return std::nullopt;
    const auto channel = FieldReader::index(record[0], 0, SYSTEM);
    if (!channel) return std::nullopt;
    ChatLine line;
    line.channel = *channel;
    // Lengths are in UTF-16 units: a 70-unit name keeps its first 64, a 600-unit message its first
    // 500.
    line.sender = platform::utf16::slice(FieldReader::toText(record[1]), 0, NAME_UNITS);
    line.extra = platform::utf16::slice(FieldReader::toText(record[2]), 0, NAME_UNITS);
    line.text = platform::utf16::slice(FieldReader::toText(record[3]), 0, MESSAGE_UNITS);
    line.faction = FieldReader::index(record[4], 0, 2).value_or(-1);
    return line;
}

// Escapes the name alone; shown goes in as markup, so a caller with plain text must escape it
// first.
std::string ChatLine::nameLink(std::string_view name, std::string_view shown) {
    return "<a href='event:" + MarkupText::escape(name) + "'>" + std::string(shown) + "</a>";
}

std::string ChatLine::body(std::string_view tagText) const {
    std::string out(tagText);
    if (channel == WHISPER) {
        out += "[" + nameLink(sender, MarkupText::escape(sender)) + "]";
        out += Language::getLanguage(WHISPERS_TO);
        out += "[" + nameLink(extra, MarkupText::escape(extra)) + "]";
        out += ":" + MarkupText::escape(text);
        return out;
    }
    // Sender Ann, label Lv and text hi read as TAG[Ann][Lv]: hi, and an empty label drops its
    // brackets.
    const std::string_view color = ColorProtocol::getContryColor(faction);
    out += "[" + nameLink(sender, ColorProtocol::getColorHtml(MarkupText::escape(sender), color)) + "]";
    if (!extra.empty()) out += "[" + MarkupText::escape(extra) + "]";
    out += ": " + (channel == SYSTEM ? text : MarkupText::escape(text));
    return out;
}

std::string ChatLine::markup(std::string_view tagText, std::string_view lineColor) const {
    return "<P ALIGN=\"LEFT\"><FONT FACE=\"宋体\" SIZE=\"20\" COLOR=\"" + std::string(lineColor) +
           "\" LETTERSPACING=\"1\" KERNING=\"0\">" + body(tagText) + "</FONT></P>";
}

}  // namespace kestoria
