/*
 * Reads a skins document into class trees and a list of faults. parse makes a Reader for the text;
 * read loads the XML and hands each class or family to readClass, which descends through readNode
 * and readContent, and through readPool back into readNode. The levels below a class check
 * attributes, ranges and frames, and put what they find wrong in one shared fault list. That list
 * is emptied at the start of each class and decides at its end whether the tree is kept.
 */
#include "platform/assets/SkinParser.h"

#include "platform/core/Value.h"
#include "platform/text/HtmlColor.h"

#include <pugixml.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace platform {

namespace {

struct KindRule {
    std::string_view element;
    SkinKind kind;
    // Attributes beyond the ones every object takes (name, x, y, width, height, span).
    std::vector<std::string_view> attributes;
};

// Pools and labels have no row here, because readContent handles them by name; a lookup therefore
// also refuses them as the kind of a class or as an alternative in a pool. The table is static, so
// the pointers ruleOf returns stay valid for the run.
const std::array<KindRule, 7>& kindRules() {
    static const std::array<KindRule, 7> rules{{
        {"clip", SkinKind::Clip, {"frames", "stopped", "fill", "alpha", "outline", "thickness", "radius"}},
        {"sprite", SkinKind::Sprite, {"fill", "alpha", "outline", "thickness", "radius"}},
        {"button", SkinKind::Button, {"frames", "fill", "alpha", "outline", "thickness", "radius"}},
        {"text", SkinKind::Text, {"font", "size", "color", "bold", "italic", "underline", "align", "leading",
                                  "letterSpacing", "kerning", "multiline", "wordWrap", "selectable", "autoSize",
                                  "type", "maxChars", "restrict", "password", "html"}},
        {"shape", SkinKind::Shape, {"fill", "alpha", "outline", "thickness", "radius"}},
        {"instance", SkinKind::Instance, {"class"}},
        {"image", SkinKind::Image, {"src", "tint", "alpha"}},
    }};
    return rules;
}

const KindRule* ruleOf(std::string_view element) {
    for (const auto& r : kindRules()) {
        if (r.element == element) return &r;
    }
    return nullptr;
}

constexpr std::array<std::string_view, 6> PLACED = {"name", "x", "y", "width", "height", "span"};

const std::array<std::pair<std::string_view, TextFieldAutoSize>, 4> AUTO_SIZES{{
    {"none", TextFieldAutoSize::None},
    {"left", TextFieldAutoSize::Left},
    {"center", TextFieldAutoSize::Center},
    {"right", TextFieldAutoSize::Right},
}};

bool isBlank(std::string_view s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
}

std::string trimmed(std::string_view s) {
    const auto b = s.find_first_not_of(" \t\r\n");
    // Blank text has no character to keep, and substr would throw on npos, so it ends here.
    if (b == std::string_view::npos) return {};
    return std::string(s.substr(b, s.find_last_not_of(" \t\r\n") - b + 1));
}

// The state of reading one file: faults_ holds the faults of the class in hand, result_ the
// outcome for the whole file. read moves result_ out, so a Reader serves one call.
class Reader {
public:
    // Newline positions are enough to turn a byte offset into a line later. The text given here
    // has to be the same one given to read, since pugixml's offsets count from its start.
    Reader(std::string_view xml, std::string file) : file_(std::move(file)) {
        for (std::size_t i = 0; i < xml.size(); ++i) {
            if (xml[i] == '\n') newlines_.push_back(static_cast<std::ptrdiff_t>(i));
        }
    }

    SkinParser::Result read(std::string_view xml) {
        pugi::xml_document doc;
        const pugi::xml_parse_result parsed = doc.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8);
        // pugixml also refuses a document without any element, so an empty file ends here and a
        // root element is certain below.
        if (!parsed) {
            result_.errors.push_back(
                {file_, lineAt(parsed.offset), std::string("not well-formed XML: ") + parsed.description(), true});
            return std::move(result_);
        }
        const pugi::xml_node root = doc.document_element();
        if (std::string_view(root.name()) != "skins") {
            result_.errors.push_back({file_, lineOf(root), "the root element is <skins>", true});
            return std::move(result_);
        }
        for (const pugi::xml_node& child : root.children()) {
            const std::string_view element = child.name();
            if (child.type() != pugi::node_element) {
                // Stray text and unknown elements are reported without stopping, so the classes
                // beside them are still read.
                if ((child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) && !isBlank(child.value())) {
                    result_.errors.push_back({file_, lineOf(child), "text outside any class"});
                }
            } else if (element == "class" || element == "family") {
                readClass(child, element == "family");
            } else {
                result_.errors.push_back({file_, lineOf(child), "unknown element <" + std::string(element) + ">"});
            }
        }
        return std::move(result_);
    }

private:
    int lineAt(std::ptrdiff_t offset) const {
        return 1 + static_cast<int>(std::lower_bound(newlines_.begin(), newlines_.end(), offset) - newlines_.begin());
    }
    int lineOf(const pugi::xml_node& node) const { return lineAt(node.offset_debug()); }

    void fault(const pugi::xml_node& node, std::string message) {
        faults_.push_back({file_, lineOf(node), std::move(message)});
    }

    // A class enters the result whole or not at all. The readers below record a fault and carry on
    // with a fallback value, so one pass can report several faults, and the fallbacks go no
    // further because the class is dropped.
    void readClass(const pugi::xml_node& element, bool family) {
        faults_.clear();
        SkinClass skin;
        skin.file = file_;
        const char* naming = family ? "pattern" : "name";
        skin.name = element.attribute(naming).value();
        if (family) {
            skin.pattern = ClassNamePattern::parse(skin.name);
            if (!skin.pattern) fault(element, "a family's pattern holds one \"*\" and some fixed text: \"" + skin.name + "\"");
        } else if (skin.name.empty()) {
            fault(element, "a class needs a name");
        }
        // A missing kind means a clip, while an empty one is looked up like any other and refused.
        // An instance has a rule but cannot be the root of a class, hence the second test below.
        const std::string kindName = element.attribute("kind") ? element.attribute("kind").value() : "clip";
        const KindRule* rule = ruleOf(kindName);
        if (!rule || rule->kind == SkinKind::Instance) {
            fault(element, "unknown kind \"" + kindName + "\"");
        } else {
            skin.root = readNode(element, *rule, 1, 0, naming);
        }
        if (faults_.empty()) {
            result_.classes.push_back(std::move(skin));
        } else {
            result_.errors.insert(result_.errors.end(), faults_.begin(), faults_.end());
        }
    }

    // A class root when `naming` is set ("name" or "pattern"), else an object inside a parent.
    SkinNode readNode(const pugi::xml_node& e, const KindRule& rule, int parentFrames, int depth, const char* naming) {
        SkinNode node;
        node.kind = rule.kind;
        node.line = lineOf(e);
        checkAttributes(e, rule, naming);
        // A root stands in no parent, so its place and span keep their defaults, and its name goes
        // into the SkinClass rather than the node.
        if (!naming) {
            node.name = e.attribute("name").value();
            node.x = number(e, "x", -1e6, 1e6).value_or(0);
            node.y = number(e, "y", -1e6, 1e6).value_or(0);
            readSpan(e, node, parentFrames);
        }
        node.width = number(e, "width", 0, 1e6);
        node.height = number(e, "height", 0, 1e6);
        // Read for every kind without asking whether it takes them: where it does not,
        // checkAttributes has already recorded a fault, so the value cannot reach a finished
        // class.
        node.alpha = number(e, "alpha", 0, 1).value_or(1);
        node.thickness = number(e, "thickness", 0, 255).value_or(1);
        node.radius = number(e, "radius", 0, 1e6).value_or(0);
        node.outline = color(e, "outline");
        if (std::string_view(e.attribute("fill").value()) == "none") {
            node.noFill = true;
        } else {
            node.fill = color(e, "fill");
        }
        // Tests that both values are present, not that they are above 0. A value out of range
        // counts as absent, so a shape with width "-5" gets two faults, one for the range and one
        // for the missing size. SkinBuilder depends on this check when it reads the size of texts
        // and images.
        const bool sized = node.width && node.height;
        if ((rule.kind == SkinKind::Text || rule.kind == SkinKind::Shape || rule.kind == SkinKind::Button ||
             rule.kind == SkinKind::Image) &&
            !sized) {
            fault(e, "a <" + std::string(rule.element) + "> needs a width and a height");
        } else if ((node.fill || node.outline) && !sized) {
            // For a clip or sprite the size is optional, but drawBox draws nothing without one, so
            // a colour given alone would vanish unnoticed.
            fault(e, "a fill or an outline needs a width and a height");
        }
        switch (rule.kind) {
            case SkinKind::Clip:
                node.frames = integer(e, "frames", 1, SkinParser::MAX_FRAMES).value_or(1);
                node.stopped = flag(e, "stopped").value_or(false);
                break;
            case SkinKind::Button:
                node.frames = 4;
                // Writing frames on a button is allowed if it says 4. Any other whole number in
                // range gives this fault; a value that integer refuses comes back empty, which
                // also differs from 4, so it gives two.
                if (e.attribute("frames") && integer(e, "frames", 1, SkinParser::MAX_FRAMES) != 4) {
                    fault(e, "a button has four frames: normal, over, down, disabled");
                }
                break;
            case SkinKind::Text: readText(e, node.text); break;
            case SkinKind::Instance:
                node.className = e.attribute("class").value();
                if (node.className.empty()) fault(e, "an instance names its class");
                break;
            case SkinKind::Image:
                node.src = e.attribute("src").value();
                if (node.src.empty()) fault(e, "an image names its file");
                node.tint = color(e, "tint");
                break;
            default: break;
        }
        // Has to follow the switch: spans and labels inside are checked against node.frames, which
        // is 1 until the switch sets it.
        readContent(e, node, depth);
        return node;
    }

    void checkAttributes(const pugi::xml_node& e, const KindRule& rule, const char* naming) {
        for (const pugi::xml_attribute& a : e.attributes()) {
            const std::string_view name = a.name();
            const bool known = std::find(rule.attributes.begin(), rule.attributes.end(), name) != rule.attributes.end();
            const bool placed = std::find(PLACED.begin(), PLACED.end(), name) != PLACED.end();
            // A root takes its naming attribute, kind and size in place of the placed set, so "x"
            // on a class or "name" on a family is a fault.
            const bool ok = naming ? known || name == naming || name == "kind" || name == "width" || name == "height"
                                   : known || placed;
            if (!ok) fault(e, "unknown attribute \"" + std::string(name) + "\" on <" + std::string(e.name()) + ">");
        }
    }

    void readSpan(const pugi::xml_node& e, SkinNode& node, int parentFrames) {
        // Without a span the object is there for the parent's whole timeline. A refused span
        // leaves these values in place.
        node.firstFrame = 1;
        node.lastFrame = parentFrames;
        const pugi::xml_attribute span = e.attribute("span");
        if (!span) return;
        const std::string_view text = span.value();
        const std::size_t dash = text.find('-');
        const double first = stringToNumber(text.substr(0, dash));
        // Without a dash both ends are the same number: "3" gives frames 3 to 3, and "2-5" gives 2
        // to 5. In a sprite, which has one frame, nothing but frame 1 passes the test below.
        const double last = dash == std::string_view::npos ? first : stringToNumber(text.substr(dash + 1));
        // The range is written as a negated test so that a NaN fails it too. Its upper bound also
        // keeps the casts below within int.
        if (!(first >= 1 && last >= first && last <= parentFrames) || first != std::floor(first) || last != std::floor(last)) {
            fault(e, "span \"" + std::string(text) + "\" is not within frames 1 to " + std::to_string(parentFrames));
            return;
        }
        node.firstFrame = static_cast<int>(first);
        node.lastFrame = static_cast<int>(last);
    }

    void readText(const pugi::xml_node& e, SkinText& text) {
        TextFormat& f = text.format;
        // Set only when the attribute is there, so a format without a font stays distinct from one
        // with an empty font. The optional size, colour and style fields likewise stay unset when
        // absent, whereas the plain flags further down take fixed defaults.
        if (e.attribute("font")) f.font = e.attribute("font").value();
        f.size = number(e, "size", 1, 1000);
        f.color = color(e, "color");
        f.bold = flag(e, "bold");
        f.italic = flag(e, "italic");
        f.underline = flag(e, "underline");
        if (const pugi::xml_attribute a = e.attribute("align")) {
            f.align = parseTextFormatAlign(a.value());
            if (!f.align) fault(e, "unknown align \"" + std::string(a.value()) + "\"");
        }
        f.leading = number(e, "leading", -1000, 1000);
        f.letterSpacing = number(e, "letterSpacing", -1000, 1000);
        f.kerning = flag(e, "kerning");
        text.multiline = flag(e, "multiline").value_or(false);
        text.wordWrap = flag(e, "wordWrap").value_or(false);
        text.selectable = flag(e, "selectable").value_or(true);
        text.password = flag(e, "password").value_or(false);
        text.html = flag(e, "html").value_or(false);
        text.maxChars = integer(e, "maxChars", 0, 1 << 20).value_or(0);
        // An empty restrict is kept as an empty string, which is not the same as having none.
        if (e.attribute("restrict")) text.restrict = e.attribute("restrict").value();
        if (const pugi::xml_attribute a = e.attribute("type")) {
            const std::string_view type = a.value();
            if (type == "input") text.type = TextFieldType::Input;
            else if (type != "dynamic") fault(e, "unknown type \"" + std::string(type) + "\"");
        }
        if (const pugi::xml_attribute a = e.attribute("autoSize")) {
            const auto it = std::find_if(AUTO_SIZES.begin(), AUTO_SIZES.end(),
                                         [&](const auto& row) { return row.first == a.value(); });
            if (it == AUTO_SIZES.end()) fault(e, "unknown autoSize \"" + std::string(a.value()) + "\"");
            else text.autoSize = it->second;
        }
    }

    void readContent(const pugi::xml_node& e, SkinNode& node, int depth) {
        const bool container = node.kind == SkinKind::Clip || node.kind == SkinKind::Sprite || node.kind == SkinKind::Button;
        std::string sample;
        for (const pugi::xml_node& child : e.children()) {
            if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
                // Text and CDATA pieces are joined in order and trimmed once at the end, so "a"
                // followed by a CDATA section holding " b " gives "a b". Elements inside a text
                // are refused, so an HTML sample has to be escaped or put in CDATA.
                if (node.kind == SkinKind::Text) sample += child.value();
                else if (!isBlank(child.value())) fault(child, "text inside <" + std::string(e.name()) + ">");
                continue;
            }
            if (child.type() != pugi::node_element) continue;
            const std::string_view element = child.name();
            const KindRule* rule = ruleOf(element);
            // A label needs a timeline: in an object with one frame it falls through to the last
            // branch and is refused there.
            if (element == "label" && node.frames > 1) {
                readLabel(child, node);
            } else if ((element == "pool" || rule) && container) {
                // The root has depth 0, so the deepest object allowed is at MAX_DEPTH itself. A
                // deeper one is skipped unread, which bounds the recursion whatever the file
                // holds.
                if (depth >= SkinParser::MAX_DEPTH) {
                    fault(child, "objects nested deeper than " + std::to_string(SkinParser::MAX_DEPTH));
                    continue;
                }
                node.children.push_back(element == "pool" ? readPool(child, node.frames, depth + 1)
                                                          : readNode(child, *rule, node.frames, depth + 1, nullptr));
            } else {
                fault(child, "<" + std::string(element) + "> cannot stand inside <" + std::string(e.name()) + ">");
            }
        }
        node.text.sample = trimmed(sample);
        checkNames(node);
    }

    // A pool's alternatives stand where the pool does, so each is placed and spanned as a child
    // of the pool's parent; they may share a name, since a build takes only one of them.
    SkinNode readPool(const pugi::xml_node& e, int parentFrames, int depth) {
        SkinNode pool;
        pool.kind = SkinKind::Pool;
        pool.line = lineOf(e);
        // A pool takes no attributes at all; place, size and span are written on each alternative.
        for (const pugi::xml_attribute& a : e.attributes()) {
            fault(e, "unknown attribute \"" + std::string(a.name()) + "\" on <pool>");
        }
        for (const pugi::xml_node& child : e.children()) {
            if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
                if (!isBlank(child.value())) fault(child, "text inside <pool>");
                continue;
            }
            if (child.type() != pugi::node_element) continue;
            const KindRule* rule = ruleOf(child.name());
            // A pool has no rule, so pools do not nest.
            if (!rule) {
                fault(child, "<" + std::string(child.name()) + "> cannot stand inside <pool>");
                continue;
            }
            // The frames and depth go on unchanged: alternatives are measured against the timeline
            // of the pool's parent, and the pool costs no level of nesting.
            pool.children.push_back(readNode(child, *rule, parentFrames, depth, nullptr));
        }
        // SkinBuilder indexes the alternatives without testing for none. Unknown elements are not
        // added above, so a pool holding nothing else gets this fault on top of theirs.
        if (pool.children.empty()) fault(e, "a pool holds at least one object");
        return pool;
    }

    void readLabel(const pugi::xml_node& e, SkinNode& node) {
        for (const pugi::xml_attribute& a : e.attributes()) {
            if (std::string_view(a.name()) != "name" && std::string_view(a.name()) != "frame") {
                fault(e, "unknown attribute \"" + std::string(a.name()) + "\" on <label>");
            }
        }
        const std::string name = e.attribute("name").value();
        const double frame = stringToNumber(e.attribute("frame").value());
        // The frame is checked against the parent clip's count, and a NaN or a fraction such as
        // 2.5 is refused.
        if (name.empty() || !(frame >= 1 && frame <= node.frames) || frame != std::floor(frame)) {
            fault(e, "a label has a name and a frame within 1 to " + std::to_string(node.frames));
            return;
        }
        // Two labels may share a frame but not a name. A repeated one is still added below, which
        // has no effect since its fault drops the class.
        for (const auto& l : node.labels) {
            if (l.name == name) fault(e, "a second label \"" + name + "\"");
        }
        node.labels.push_back({name, static_cast<int>(frame)});
    }

    // A name stands once on any frame, so that looking it up finds one object.
    void checkNames(const SkinNode& node) {
        for (std::size_t i = 0; i < node.children.size(); ++i) {
            const SkinNode& b = node.children[i];
            for (std::size_t k = 0; k < i && !b.name.empty(); ++k) {
                const SkinNode& a = node.children[k];
                // Two spans overlap when each starts no later than the other ends. Frames 1-3 and
                // 4-6 may carry the same name, while 1-3 and 3-5 clash on frame 3. Unnamed objects
                // are passed over by the loop condition.
                if (a.name == b.name && a.firstFrame <= b.lastFrame && b.firstFrame <= a.lastFrame) {
                    // The XML element is not at hand here, so the line comes from the node. The
                    // break gives one report per object, however many earlier ones it clashes
                    // with.
                    faults_.push_back({file_, b.line, "a second \"" + b.name + "\" on the same frames"});
                    break;
                }
            }
        }
    }

    std::optional<double> number(const pugi::xml_node& e, const char* name, double min, double max) {
        const pugi::xml_attribute a = e.attribute(name);
        if (!a) return std::nullopt;
        const double d = stringToNumber(a.value());
        // Both limits are allowed, and the negated form also refuses a NaN. Absent and refused
        // values both come back empty, so a caller's value_or covers the two alike; the recorded
        // fault is what tells them apart.
        if (!(d >= min && d <= max)) {
            fault(e, std::string(name) + " \"" + a.value() + "\" is not a number within " + numberToString(min) + " to " +
                         numberToString(max));
            return std::nullopt;
        }
        return d;
    }

    std::optional<int> integer(const pugi::xml_node& e, const char* name, int min, int max) {
        const auto d = number(e, name, min, max);
        // The limits are ints and number has already applied them, so the cast below cannot
        // overflow; just fractions are left to refuse.
        if (d && *d != std::floor(*d)) {
            fault(e, std::string(name) + " is a whole number");
            return std::nullopt;
        }
        return d ? std::optional<int>(static_cast<int>(*d)) : std::nullopt;
    }

    std::optional<bool> flag(const pugi::xml_node& e, const char* name) {
        const pugi::xml_attribute a = e.attribute(name);
        if (!a) return std::nullopt;
        const std::string_view v = a.value();
        // The match is exact, so "True" and "1" are faults rather than true.
        if (v == "true") return true;
        if (v == "false") return false;
        fault(e, std::string(name) + " is \"true\" or \"false\"");
        return std::nullopt;
    }

    std::optional<std::uint32_t> color(const pugi::xml_node& e, const char* name) {
        const pugi::xml_attribute a = e.attribute(name);
        if (!a) return std::nullopt;
        const auto rgb = HtmlColor::parse(a.value());
        // A colour that does not parse is recorded and returned empty, as if the attribute were
        // absent.
        if (!rgb) fault(e, std::string(name) + " \"" + a.value() + "\" is not a colour \"#RRGGBB\"");
        return rgb;
    }

    std::string file_;
    std::vector<std::ptrdiff_t> newlines_;
    std::vector<SkinError> faults_;
    SkinParser::Result result_;
};

}  // namespace

SkinParser::Result SkinParser::parse(std::string_view xml, const std::string& file) {
    // The same text goes in twice, once to index its newlines and once to be parsed. A new Reader
    // for each call keeps faults from one file out of the next.
    return Reader(xml, file).read(xml);
}

}  // namespace platform
