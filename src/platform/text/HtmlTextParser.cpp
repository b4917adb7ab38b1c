/*
 * Reads field markup in one pass into runs of text that share a format. Parser::run() splits the
 * input at "<" and "&"; tags go through readTag() to open() and close(), which change the current
 * format, and text goes through addText() to append(). A stack keeps the format to return to when
 * a tag closes. Paragraph ends are only noted as a pending break, written once something follows.
 * Malformed markup is not an error: it is read as text.
 */
#include "platform/text/HtmlTextParser.h"

#include "platform/core/Value.h"
#include "platform/text/HtmlColor.h"
#include "platform/text/HtmlEntities.h"

#include <cctype>
#include <cmath>
#include <optional>
#include <string>
#include <utility>

namespace platform {

namespace {

struct Tag {
    std::string name;  // lower case
    bool closing = false;
    bool selfClosing = false;
    std::vector<std::pair<std::string, std::string>> attributes;  // names in lower case
    std::size_t end = 0;                                          // just past the ">"

    [[nodiscard]] const std::string* attribute(std::string_view key) const {
        for (const auto& [k, v] : attributes) {
            // With a duplicate attribute the first one counts.
            if (k == key) return &v;
        }
        return nullptr;
    }
};

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }
bool isAlpha(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }
bool isAlnum(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }

std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Attribute values may carry references too ("&amp;" in a link).
std::string decodeValue(std::string_view raw) {
    std::string out;
    for (std::size_t i = 0; i < raw.size();) {
        std::size_t end = 0;
        if (raw[i] == '&') {
            if (const auto text = HtmlEntities::decodeAt(raw, i, end)) {
                out += *text;
                i = end;
                continue;
            }
        }
        // An "&" that starts no reference is kept as a plain character.
        out.push_back(raw[i++]);
    }
    return out;
}

// The tag that starts at markup[at] (a "<"), or nothing when it is not a well-formed one.
std::optional<Tag> readTag(std::string_view markup, std::size_t at) {
    Tag tag;
    std::size_t i = at + 1;
    if (i < markup.size() && markup[i] == '/') {
        tag.closing = true;
        ++i;
    }
    const std::size_t nameStart = i;
    // A letter must follow at once, so the "<" in "a < b" or "<3" stays text.
    if (i >= markup.size() || !isAlpha(markup[i])) return std::nullopt;
    while (i < markup.size() && isAlnum(markup[i])) ++i;
    tag.name = lower(markup.substr(nameStart, i - nameStart));
    while (true) {
        while (i < markup.size() && isSpace(markup[i])) ++i;
        // Markup that ends inside a tag gives no tag, so its "<" is read as text.
        if (i >= markup.size()) return std::nullopt;
        if (markup[i] == '>') {
            tag.end = i + 1;
            return tag;
        }
        if (markup[i] == '/' && i + 1 < markup.size() && markup[i + 1] == '>') {
            tag.selfClosing = true;
            tag.end = i + 2;
            return tag;
        }
        const std::size_t keyStart = i;
        while (i < markup.size() && !isSpace(markup[i]) && markup[i] != '=' && markup[i] != '>' && markup[i] != '/' &&
               markup[i] != '"' && markup[i] != '\'') {
            ++i;
        }
        // A character that can start no name, such as a stray "/" or quote, makes the whole tag
        // malformed. Without this return the loop would stay at the same place forever.
        if (i == keyStart) return std::nullopt;
        std::string key = lower(markup.substr(keyStart, i - keyStart));
        while (i < markup.size() && isSpace(markup[i])) ++i;
        // Stays empty for an attribute without "=".
        std::string value;
        if (i < markup.size() && markup[i] == '=') {
            ++i;
            while (i < markup.size() && isSpace(markup[i])) ++i;
            if (i >= markup.size()) return std::nullopt;
            if (markup[i] == '"' || markup[i] == '\'') {
                // Only the same kind of quote ends the value, so it may hold ">", spaces and the
                // other quote.
                const std::size_t close = markup.find(markup[i], i + 1);
                if (close == std::string_view::npos) return std::nullopt;
                value = decodeValue(markup.substr(i + 1, close - i - 1));
                i = close + 1;
            } else {
                // A "/" belongs to an unquoted value: "<a href=x/>" has the address "x/" and is
                // not self-closing.
                const std::size_t valueStart = i;
                while (i < markup.size() && !isSpace(markup[i]) && markup[i] != '>') ++i;
                value = decodeValue(markup.substr(valueStart, i - valueStart));
            }
        }
        tag.attributes.emplace_back(std::move(key), std::move(value));
    }
}

std::optional<double> number(const std::string* text) {
    if (!text) return std::nullopt;
    const double d = stringToNumber(*text);
    // Infinity and NaN count as no number, so the attribute is ignored and the inherited value
    // stays.
    if (!std::isfinite(d)) return std::nullopt;
    return d;
}

// Nothing for a missing or unknown word, which lets the caller tell "false" from "not given" and
// keep the inherited setting.
std::optional<bool> flag(const std::string* text) {
    if (!text) return std::nullopt;
    const std::string v = lower(*text);
    if (v == "1" || v == "true") return true;
    if (v == "0" || v == "false") return false;
    return std::nullopt;
}

// The state of one reading. run() moves the runs out at its end, so a Parser serves for one call.
class Parser {
public:
    Parser(const TextFormat& base, const HtmlTextParser::Before& before)
        : current_(base), lineOpenBefore_(before.lineOpen), pendingBreak_(before.breakPending) {}

    HtmlTextParser::Reading run(std::string_view markup) {
        std::size_t i = 0;
        while (i < markup.size()) {
            const char c = markup[i];
            if (c == '<') {
                i = markupAt(markup, i);
            } else if (c == '&') {
                std::size_t end = 0;
                if (const auto text = HtmlEntities::decodeAt(markup, i, end)) {
                    addText(*text);
                    i = end;
                } else {
                    addText("&");
                    ++i;
                }
            } else {
                std::size_t end = i;
                while (end < markup.size() && markup[end] != '<' && markup[end] != '&') ++end;
                addText(markup.substr(i, end - i));
                i = end;
            }
        }
        // A break still owed is not written but reported, so that text added later can begin with
        // it.
        return {std::move(runs_), pendingBreak_};
    }

private:
    struct Open {
        std::string name;
        // The format in force before the tag opened, restored when it closes.
        TextFormat saved;
    };

    // Handles what starts at markup[at] (a "<") and returns where reading goes on.
    std::size_t markupAt(std::string_view markup, std::size_t at) {
        const std::string_view rest = markup.substr(at);
        if (rest.starts_with("<!--")) {
            const std::size_t close = markup.find("-->", at + 4);
            // A comment without its end falls through to the bottom, where its "<" becomes text.
            if (close != std::string_view::npos) return close + 3;
        } else if (rest.starts_with("<!") || rest.starts_with("<?")) {
            const std::size_t close = markup.find('>', at + 2);
            if (close != std::string_view::npos) return close + 1;
        } else if (const auto tag = readTag(markup, at)) {
            // The tag exactly as written, needed when it has to be shown as text.
            const std::string_view raw = markup.substr(at, tag->end - at);
            if (tag->closing) {
                close(tag->name, raw);
            } else {
                open(*tag, raw);
            }
            return tag->end;
        }
        // Only the "<" is consumed; what follows is read again as ordinary markup, so a tag
        // further on still works.
        addText("<");
        return at + 1;
    }

    void open(const Tag& tag, std::string_view raw) {
        if (tag.name == "br") {
            lineBreak();
            return;
        }
        // Past the nesting bound a tag is text, and so is the closing tag of each such one.
        if (!tag.selfClosing && open_.size() >= HtmlTextParser::MAX_NESTING) {
            addText(raw);
            // Counted so that as many closing tags are read as text too; otherwise they would
            // close tags opened before the bound.
            ++asText_;
            return;
        }
        // Starts from the current format, so nested tags add up: "<b><i>" gives bold and italic.
        TextFormat next = current_;
        if (tag.name == "b") {
            next.bold = true;
        } else if (tag.name == "i") {
            next.italic = true;
        } else if (tag.name == "u") {
            next.underline = true;
        } else if (tag.name == "p") {
            // Written before the new format takes effect, so the break carries the surrounding
            // one. "a<p>b</p><p>c" becomes "a", "b" and "c" with one "\r" between neighbours, as
            // the second "<p>" uses up the break owed by "</p>".
            if (pendingBreak_ || lineOpen()) lineBreak();
            if (const auto* a = tag.attribute("align")) {
                if (const auto align = parseTextFormatAlign(*a)) next.align = align;
            }
        } else if (tag.name == "font") {
            if (const auto* face = tag.attribute("face")) next.font = *face;
            // A size of zero or less is ignored like a missing one.
            if (const auto size = number(tag.attribute("size")); size && *size > 0) next.size = size;
            if (const auto* c = tag.attribute("color")) {
                if (const auto rgb = HtmlColor::parse(*c)) next.color = rgb;
            }
            if (const auto spacing = number(tag.attribute("letterspacing"))) next.letterSpacing = spacing;
            if (const auto kerning = flag(tag.attribute("kerning"))) next.kerning = kerning;
        } else if (tag.name == "a") {
            if (const auto* href = tag.attribute("href")) next.url = *href;
        } else if (tag.name == "textformat") {
            if (const auto leading = number(tag.attribute("leading"))) next.leading = leading;
        } else {
            // Nothing is put on the stack, so the matching closing tag finds no entry and is
            // dropped as well.
            return;  // not ours: dropped, its content stays
        }
        if (tag.selfClosing) {
            // "<p/>" is an empty paragraph: it owes a break but leaves the format alone, its align
            // included.
            if (tag.name == "p") pendingBreak_ = true;
            return;
        }
        // Saves the old format before it is replaced; the two steps cannot be swapped.
        open_.push_back({tag.name, current_});
        current_ = std::move(next);
    }

    void close(const std::string& name, std::string_view raw) {
        // These closing tags are not compared by name: the next ones that come, whatever they are,
        // use up the count.
        if (asText_ > 0) {
            addText(raw);
            --asText_;
            return;
        }
        // Searches from the innermost tag outwards. A closing tag without a match changes nothing.
        for (std::size_t k = open_.size(); k-- > 0;) {
            if (open_[k].name != name) continue;
            current_ = std::move(open_[k].saved);
            // Also drops tags left open inside: in "<b><i>x</b>y" the "</b>" removes both entries,
            // y is plain, and a later "</i>" is ignored.
            open_.resize(k);
            if (name == "p") pendingBreak_ = true;
            return;
        }
    }

    void addText(std::string_view text) {
        if (text.empty()) return;
        // The owed break comes before the text, and only now, so a paragraph at the end leaves no
        // empty line behind it.
        if (pendingBreak_) lineBreak();
        append(TextRun::fieldBreaks(text));
    }

    void lineBreak() {
        // A "<br>" settles an owed break too: "<p>a</p><br>b" gives "a\rb", with one break and not
        // two.
        pendingBreak_ = false;
        append("\r");
    }

    void append(std::string_view text) {
        // A new run starts only when the format differs, so "a<span>b</span>" stays a single run
        // "ab".
        if (runs_.empty() || runs_.back().format != current_) {
            runs_.push_back({std::string(text), current_});
        } else {
            runs_.back().text += text;
        }
    }

    // Something is on the current line: a paragraph that opens here starts a new one.
    [[nodiscard]] bool lineOpen() const { return runs_.empty() ? lineOpenBefore_ : !runs_.back().text.ends_with('\r'); }

    // The format that the next text gets; open() and close() replace it as a whole.
    TextFormat current_;
    std::vector<Open> open_;
    std::size_t asText_ = 0;  // tags opened past the bound, read as text
    std::vector<TextRun> runs_;
    // Whether earlier text left its last line unfinished; it counts only until the first run
    // exists.
    bool lineOpenBefore_ = false;
    bool pendingBreak_ = false;
};

}  // namespace

std::vector<TextRun> HtmlTextParser::parse(std::string_view markup, const TextFormat& base) {
    // A break still owed at the end is dropped here, so markup ending in "</p>" yields no final
    // "\r".
    return Parser(base, {}).run(markup).runs;
}

HtmlTextParser::Reading HtmlTextParser::parseAfter(std::string_view markup, const TextFormat& base, const Before& before) {
    // Continues after earlier text: with a break pending, the first text or "<p>" begins with
    // "\r".
    return Parser(base, before).run(markup);
}

}  // namespace platform
