/*
 * Holds the table of texts by id and puts them into text fields. setXML() builds a fresh table and
 * swaps it in; getLanguage() reads from it and, when parameters are given, has substitute() fill
 * the numbered placeholders. Both setTxtByLanID() and setTextWithSelect() end in setTxtByValue(),
 * which sets the HTML text and then the default font.
 */
#include "utils/Language.h"

#include "Global.h"
#include "platform/core/SingletonReset.h"
#include "platform/core/Trace.h"
#include "platform/text/TextField.h"
#include "utils/XmlText.h"

#include <pugixml.hpp>

#include <map>
#include <memory>

namespace kestoria {

namespace {

using Table = std::map<std::string, std::string, std::less<>>;

std::unique_ptr<Table>& table() {
    static std::unique_ptr<Table> t;
    return t;
}

// Runs during static initialisation; the comma expression is there only to give the constant a
// value.
[[maybe_unused]] const bool resetRegistered = (platform::SingletonReset::add([] { table().reset(); }), true);

// The index n of a placeholder "{n}" starting at text[at], written as the decimal text of n
// (no leading zeros), or -1.
long placeholderAt(std::string_view text, std::size_t at, std::size_t& end) {
    std::size_t i = at + 1;
    long n = 0;
    // Reads at most nine digits, so n stays within a 32-bit long; a tenth digit then stands where
    // "}" is expected and the placeholder is refused.
    while (i < text.size() && text[i] >= '0' && text[i] <= '9' && i - at <= 9) {
        n = n * 10 + (text[i] - '0');
        ++i;
    }
    const std::size_t digits = i - at - 1;
    if (digits == 0 || i >= text.size() || text[i] != '}') return -1;
    // "{0}" is accepted but "{01}" is not, and stays in the text as written.
    if (digits > 1 && text[at + 1] == '0') return -1;
    // Set only on success, one past the brace: for "{12}" at position 0 it is 4.
    end = i + 1;
    return n;
}

std::string substitute(std::string_view text, const std::vector<platform::Value>& params) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t end = 0;
        const long n = text[i] == '{' ? placeholderAt(text, i, end) : -1;
        // A placeholder with no matching parameter is copied as ordinary text: "{0} of {5}" with
        // the single parameter 3 gives "3 of {5}".
        if (n >= 0 && static_cast<std::size_t>(n) < params.size()) {
            // Inserted text is not scanned again, so a parameter that itself contains "{0}"
            // appears literally.
            out += params[static_cast<std::size_t>(n)].toString();
            i = end;
        } else {
            out.push_back(text[i]);
            ++i;
        }
    }
    return out;
}

}  // namespace

bool Language::setXML(std::string_view text) {
    auto fresh = std::make_unique<Table>();
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed = doc.load_buffer(text.data(), text.size());
    if (!parsed) {
        platform::Trace::write(std::string("language file does not parse: ") + parsed.description());
    } else {
        for (const pugi::xml_node& item : doc.child("lan").children("item")) {
            // emplace() does not overwrite, so the first item of a repeated id wins.
            fresh->emplace(item.attribute("id").value(), XmlText::of(item));
        }
    }
    // After a failed parse the new table is empty, so the earlier texts are gone too.
    table() = std::move(fresh);
    return static_cast<bool>(parsed);
}

std::string Language::getLanguage(std::string_view id, const std::vector<platform::Value>& params) {
    if (!table()) return {};
    // The table's transparent comparison lets the view be looked up without building a string.
    const auto it = table()->find(id);
    if (it == table()->end()) return {};
    // Without parameters the text is returned untouched, placeholders included.
    return params.empty() ? it->second : substitute(it->second, params);
}

void Language::setTxtByLanID(platform::TextField* field, std::string_view id, const std::vector<platform::Value>& params) {
    if (!field) return;
    field->setSelectable(false);
    setTxtByValue(field, getLanguage(id, params));
}

void Language::setTxtByValue(platform::TextField* field, std::string_view text) {
    if (!field) return;
    field->setHtmlText(text);
    setTextFormat(field);
}

// Leaves the field's selectable flag as it is, whereas setTxtByLanID() turns it off.
void Language::setTextWithSelect(platform::TextField* field, std::string_view text) { setTxtByValue(field, text); }

void Language::setTextFormat(platform::TextField* field) {
    if (!field) return;
    platform::TextFormat format;
    format.font = Global::DefaultFont();
    field->setDefaultTextFormat(format);
}

}  // namespace kestoria
