/*
 * Turns the JSON text of a scenario into a Scenario and refuses keys it does not know. parse()
 * checks the top level, then a Reader walks down the "game" and "web" objects and fills their
 * scripts in place. On the way it carries the path of the spot it is at, such as
 * game.rules[2].answer[0].wait, so that an error can point there. load() parses the main file
 * first and appends the block files afterwards, so the main file's rules stand first in the list.
 * Blocks go through the same parse(), then a check for anything set besides rules.
 */
#include "support/ScenarioFile.h"

#include "platform/io/FileText.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <vector>

#include <stdexcept>

namespace testsupport {

namespace {

using nlohmann::json;
using platform::Value;

// Reads one JSON object; every key must be known, and each error names where it is.
class Reader {
public:
    // origin is a file's path or the caller's label for the text; it opens the message of each
    // error thrown by fail().
    Reader(std::string origin) : origin_(std::move(origin)) {}

    // Being noreturn, it may end a function that returns a value, or a switch case, with no return
    // after it.
    [[noreturn]] void fail(const std::string& where, const std::string& what) const {
        throw std::runtime_error(origin_ + ": " + where + ": " + what);
    }

    // Also proves that j is an object, so callers may look up keys right after it. A missing key
    // is not reported here: the caller checks for the ones it needs.
    void expectKeys(const json& j, const std::string& where, std::initializer_list<std::string_view> keys) const {
        if (!j.is_object()) fail(where, "expected an object");
        for (const auto& [key, _] : j.items()) {
            bool known = false;
            for (auto k : keys) known = known || k == key;
            if (!known) fail(where, "unknown key \"" + key + "\"");
        }
    }

    // The test goes by how the number is written: 3 passes, while 3.0 is stored as a float and
    // refused.
    int integer(const json& j, const std::string& where) const {
        if (!j.is_number_integer()) fail(where, "expected a whole number");
        return j.get<int>();
    }

    std::string text(const json& j, const std::string& where) const {
        if (!j.is_string()) fail(where, "expected a text");
        return j.get<std::string>();
    }

    // An absent key gives nullopt, but a key that is present must hold a text: null is an error,
    // not a way to leave it out.
    std::optional<std::string> optionalText(const json& parent, const char* key, const std::string& where) const {
        if (!parent.contains(key)) return std::nullopt;
        return text(parent.at(key), where + "." + key);
    }

    // A wire value: scalars and arrays (tables); objects are not values.
    Value value(const json& j, const std::string& where) const {
        // Arrays call value() again for each element and add its index to the path, so a bad cell
        // in the second row of a table is reported as, say, fields[0][1][2].
        switch (j.type()) {
        case json::value_t::null: return Value();
        case json::value_t::boolean: return Value(j.get<bool>());
        case json::value_t::number_integer: return Value::fromInt64(j.get<std::int64_t>());
        // The JSON library stores whole numbers without a minus sign as unsigned, so 5 comes here
        // and -5 takes the case above. Both end as the same kind of Value.
        case json::value_t::number_unsigned: return Value::fromInt64(static_cast<std::int64_t>(j.get<std::uint64_t>()));
        case json::value_t::number_float: return Value(j.get<double>());
        case json::value_t::string: return Value(j.get<std::string>());
        case json::value_t::array: {
            Value out = Value::array();
            for (std::size_t i = 0; i < j.size(); ++i) out.push(value(j[i], where + "[" + std::to_string(i) + "]"));
            return out;
        }
        case json::value_t::object:
            // The one object allowed inside a value. The size test makes {"now": 0, "x": 1} fail
            // instead of dropping the extra key silently.
            if (j.contains("now") && j.size() == 1 && j.at("now").is_number()) {
                return ScriptField::nowCell(j.at("now").get<double>());
            }
            fail(where, "expected a value (objects are only allowed as whole fields, and {\"now\": ms} in tables)");
        default: fail(where, "expected a value (objects are only allowed as whole fields)");
        }
    }

    // Two digits make one byte: "0aff" gives 10 and 255. An empty text gives no bytes.
    Value::BytesData hexBytes(const std::string& hex, const std::string& where) const {
        if (hex.size() % 2 != 0) fail(where, "hex bytes need an even number of digits");
        Value::BytesData out;
        for (std::size_t i = 0; i < hex.size(); i += 2) {
            try {
                std::size_t used = 0;
                const int b = std::stoi(hex.substr(i, 2), &used, 16);
                // stoi stops at the first character that is no digit and still succeeds: "1g"
                // gives 1 with one character used. Comparing the count with 2 catches that.
                if (used != 2) throw std::invalid_argument("digit");
                out.push_back(static_cast<std::uint8_t>(b));
            } catch (const std::exception&) {
                // Thrown from the handler, so it leaves the function; it replaces the bare
                // conversion error with one that names the pair and its place.
                fail(where, "not a hex digit pair: " + hex.substr(i, 2));
            }
        }
        return out;
    }

    // Anything but an object is a plain value. For an object the first key found below picks the
    // kind, and expectKeys() then refuses the keys of the other kinds, so {"code": 1, "now": 0} is
    // an error.
    ScriptField field(const json& j, const std::string& where) const {
        if (!j.is_object()) return ScriptField(value(j, where));
        if (j.contains("code")) {
            expectKeys(j, where, {"code", "value"});
            const int code = integer(j.at("code"), where + ".code");
            // Has to come before the cast to one byte, which would turn 256 into 0 without a word.
            if (code < 0 || code > 255) fail(where, "a wire code is one byte");
            return ScriptField::coded(static_cast<std::uint8_t>(code), j.contains("value") ? value(j.at("value"), where) : Value());
        }
        if (j.contains("bytes")) {
            expectKeys(j, where, {"bytes"});
            return ScriptField(Value::bytes(hexBytes(text(j.at("bytes"), where + ".bytes"), where)));
        }
        if (j.contains("now")) {
            expectKeys(j, where, {"now"});
            if (!j.at("now").is_number()) fail(where, "\"now\" takes an offset in milliseconds");
            return ScriptField::now(j.at("now").get<double>());
        }
        if (j.contains("hostileTable")) {
            expectKeys(j, where, {"hostileTable"});
            const auto& size = j.at("hostileTable");
            // The array and its length are tested first, so that size[0] and size[1] exist when
            // they are read. The unsigned test refuses negative and fractional sizes.
            if (!size.is_array() || size.size() != 2 || !size[0].is_number_unsigned() || !size[1].is_number_unsigned()) {
                fail(where, "\"hostileTable\" takes [columns, rows]");
            }
            return ScriptField::hostileTable(size[0].get<std::uint32_t>(), size[1].get<std::uint32_t>());
        }
        fail(where, "a field object needs \"code\", \"bytes\", \"now\" or \"hostileTable\"");
    }

    // Splits "200/9" at the slash into {200, 9}. Each way to fail throws inside the try, so a
    // missing slash, a stray letter and a number too large all give the same message with the text
    // as it was written.
    std::pair<std::uint16_t, std::uint16_t> command(const json& j, const std::string& where) const {
        const std::string s = text(j, where);
        const auto slash = s.find('/');
        try {
            if (slash == std::string::npos) throw std::invalid_argument("slash");
            std::size_t used1 = 0;
            std::size_t used2 = 0;
            const int c1 = std::stoi(s.substr(0, slash), &used1);
            const int c2 = std::stoi(s.substr(slash + 1), &used2);
            // Each half must be used up to its last character: in "200x/9" stoi reads 3 characters
            // while the slash is at 4, so it fails. The limit of 65535 keeps the casts to 16 bits
            // from losing anything.
            if (used1 != slash || used2 != s.size() - slash - 1 || c1 < 0 || c2 < 0 || c1 > 65535 || c2 > 65535) {
                throw std::invalid_argument("range");
            }
            return {static_cast<std::uint16_t>(c1), static_cast<std::uint16_t>(c2)};
        } catch (const std::exception&) {
            fail(where, "expected a command as \"C1/C2\", got \"" + s + "\"");
        }
    }

    // steps() has already found "send" and checked the keys, so at("send") cannot miss here. An
    // optional key that is absent leaves that setting of the packet as its constructor made it.
    ScriptPacket packet(const json& j, const std::string& where) const {
        const auto [c1, c2] = command(j.at("send"), where + ".send");
        ScriptPacket p(c1, c2);
        if (j.contains("fields")) {
            const auto& fs = j.at("fields");
            if (!fs.is_array()) fail(where + ".fields", "expected an array");
            for (std::size_t i = 0; i < fs.size(); ++i) p.fields.push_back(field(fs[i], where + ".fields[" + std::to_string(i) + "]"));
        }
        if (j.contains("id")) p.id(static_cast<std::uint32_t>(integer(j.at("id"), where + ".id")));
        if (j.contains("split")) {
            const auto& sizes = j.at("split");
            if (!sizes.is_array()) fail(where + ".split", "expected an array of piece sizes");
            std::vector<std::size_t> pieces;
            for (const auto& s : sizes) pieces.push_back(static_cast<std::size_t>(integer(s, where + ".split")));
            p.split(std::move(pieces), j.contains("gap") ? integer(j.at("gap"), where + ".gap") : ScriptPacket::DEFAULT_GAP_MS);
        } else if (j.contains("gap")) {
            // A gap is the pause that goes with the pieces of a split; alone it would have no
            // effect, so it is refused rather than ignored.
            fail(where, "\"gap\" belongs with \"split\"");
        }
        if (j.contains("flipBit")) {
            const auto& fb = j.at("flipBit");
            if (!fb.is_array() || fb.size() != 2) fail(where + ".flipBit", "expected [offset, bit]");
            p.flipBit(static_cast<std::size_t>(integer(fb[0], where + ".flipBit")), integer(fb[1], where + ".flipBit"));
        }
        if (j.contains("badLength")) p.badLength(static_cast<std::uint32_t>(integer(j.at("badLength"), where + ".badLength")));
        return p;
    }

    // Used for the steps sent on connecting and for a rule's answer; the steps are added to out in
    // the order of the array.
    void steps(const json& j, const std::string& where, ScriptSteps& out) const {
        if (!j.is_array()) fail(where, "expected an array of steps");
        for (std::size_t i = 0; i < j.size(); ++i) {
            const auto& s = j[i];
            const std::string at = where + "[" + std::to_string(i) + "]";
            // The first key found names the kind of step, and expectKeys() then refuses a second
            // kind: {"wait": 100, "close": true} is an error, not two steps. An element that is no
            // object contains no key and ends in the last branch.
            if (s.contains("send")) {
                expectKeys(s, at, {"send", "fields", "id", "split", "gap", "flipBit", "badLength"});
                out.send(packet(s, at));
            } else if (s.contains("wait")) {
                expectKeys(s, at, {"wait"});
                out.wait(integer(s.at("wait"), at + ".wait"));
            } else if (s.contains("refuse")) {
                expectKeys(s, at, {"refuse"});
                out.refuse(integer(s.at("refuse"), at + ".refuse"));
            } else if (s.contains("close")) {
                // The key alone makes the step; its value is not read. The same goes for
                // "silence".
                expectKeys(s, at, {"close"});
                out.close();
            } else if (s.contains("silence")) {
                expectKeys(s, at, {"silence"});
                out.silence();
            } else {
                fail(at, "a step is one of \"send\", \"wait\", \"close\", \"refuse\", \"silence\"");
            }
        }
    }

    void rule(const json& j, const std::string& where, GameScript& game) const {
        expectKeys(j, where, {"on", "when", "times", "after", "answer"});
        if (!j.contains("on")) fail(where, "a rule needs \"on\"");
        const auto [c1, c2] = command(j.at("on"), where + ".on");
        // r is a reference, so the conditions and answer read below go straight into the rule that
        // on() returned. It must not be copied.
        ScriptRule& r = game.on(c1, c2);
        if (j.contains("when")) {
            const auto& w = j.at("when");
            if (!w.is_object()) fail(where + ".when", "expected an object of field index to value");
            for (const auto& [key, v] : w.items()) {
                std::size_t index = 0;
                try {
                    std::size_t used = 0;
                    // JSON keys are texts, so the field index has to be parsed: "2" gives 2, while
                    // "2x" uses one character of two and is refused.
                    index = std::stoul(key, &used);
                    if (used != key.size()) throw std::invalid_argument("index");
                } catch (const std::exception&) {
                    fail(where + ".when", "a field index is a whole number, got \"" + key + "\"");
                }
                r.when(index, value(v, where + ".when." + key));
            }
        }
        if (j.contains("times")) r.times(integer(j.at("times"), where + ".times"));
        if (j.contains("after")) {
            const auto [a1, a2] = command(j.at("after"), where + ".after");
            r.after(a1, a2);
        }
        // A rule is itself a list of steps, so it is passed as the target of its own answer.
        if (j.contains("answer")) steps(j.at("answer"), where + ".answer", r);
    }

    void game(const json& j, GameScript& out) const {
        expectKeys(j, "game", {"refuseAtStart", "onConnect", "rules"});
        if (j.contains("refuseAtStart")) out.refuseAtStartMs = integer(j.at("refuseAtStart"), "game.refuseAtStart");
        if (j.contains("onConnect")) steps(j.at("onConnect"), "game.onConnect", out.onConnect);
        if (j.contains("rules")) {
            const auto& rs = j.at("rules");
            if (!rs.is_array()) fail("game.rules", "expected an array of rules");
            for (std::size_t i = 0; i < rs.size(); ++i) rule(rs[i], "game.rules[" + std::to_string(i) + "]", out);
        }
    }

    WebScript::Server server(const json& j, const std::string& where) const {
        expectKeys(j, where, {"code", "name", "host", "port", "type", "islastsignin"});
        WebScript::Server s;
        s.code = optionalText(j, "code", where).value_or("");
        s.name = optionalText(j, "name", where).value_or("");
        s.host = optionalText(j, "host", where).value_or("");
        // The port is kept as text but may be written either way: 8080 and "8080" give the same
        // result.
        if (j.contains("port")) s.port = j.at("port").is_number_integer() ? std::to_string(j.at("port").get<int>()) : text(j.at("port"), where + ".port");
        if (j.contains("type")) s.type = integer(j.at("type"), where + ".type");
        if (j.contains("islastsignin")) s.islastsignin = integer(j.at("islastsignin"), where + ".islastsignin");
        return s;
    }

    void web(const json& j, WebScript& out) const {
        expectKeys(j, "web", {"gameVersion", "servers", "newAccount", "ticketFeedback", "preValidate"});
        out.gameVersion = optionalText(j, "gameVersion", "web");
        out.newAccount = optionalText(j, "newAccount", "web");
        out.ticketFeedback = optionalText(j, "ticketFeedback", "web");
        out.preValidate = optionalText(j, "preValidate", "web");
        if (j.contains("servers")) {
            const auto& ss = j.at("servers");
            if (!ss.is_array()) fail("web.servers", "expected an array of servers");
            // Creates the list even when the array is empty, so "servers": [] means a list with no
            // servers, while leaving the key out means no list was set.
            out.servers.emplace();
            for (std::size_t i = 0; i < ss.size(); ++i) out.servers->push_back(server(ss[i], "web.servers[" + std::to_string(i) + "]"));
        }
    }

private:
    std::string origin_;
};

}  // namespace

// The path doubles as the origin of error messages. A file that cannot be read throws, unlike a
// missing folder of blocks.
Scenario ScenarioFile::load(const std::string& path) {
    const auto text = platform::FileText::read(path);
    if (!text) throw std::runtime_error(path + ": cannot be read");
    Scenario s = parse(*text, path);
    appendBlocks(s, path);
    return s;
}

// "demo.json" may have a folder "demo.d" beside it: each of its .json files is one screen's
// block of game rules, appended in file-name order after the main file's rules.
void ScenarioFile::appendBlocks(Scenario& s, const std::string& path) {
    std::filesystem::path folder(path);
    folder.replace_extension(".d");
    std::error_code ec;
    // With an error code this overload does not throw; when there is no such folder it returns
    // false and the scenario stays as the main file made it.
    if (!std::filesystem::is_directory(folder, ec)) return;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    }
    // A directory is listed in no fixed order; sorting keeps the order of the rules the same on
    // each machine.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) appendBlock(s, file.string());
}

void ScenarioFile::appendDemoBlock(Scenario& s, const std::string& screen) {
    // The macro must be a string literal, as it is joined to the next one at compile time. A
    // screen without a block file throws in appendBlock().
    appendBlock(s, KESTORIA_STANDIN_SCENARIOS "/demo.d/" + screen + ".json");
}

void ScenarioFile::appendBlock(Scenario& s, const std::string& file) {
    const auto text = platform::FileText::read(file);
    if (!text) throw std::runtime_error(file + ": cannot be read");
    Scenario block = parse(*text, file);
    const WebScript& w = block.web;
    const bool webSet = w.gameVersion || w.servers || w.serverListBody || w.newAccount || w.ticketFeedback || w.preValidate;
    // Checked before the first rule is moved, so a refused block leaves s untouched. An empty
    // "web" object sets nothing and passes.
    if (block.game.refuseAtStartMs || !block.game.onConnect.steps.empty() || webSet) {
        throw std::runtime_error(file + ": a block holds game.rules only");
    }
    for (auto& rule : block.game.rules) s.game.rules.push_back(std::move(rule));
}

Scenario ScenarioFile::parse(std::string_view text, const std::string& origin) {
    json j;
    try {
        // The fourth argument turns exceptions on, which the handler below relies on to add the
        // file's name.
        j = json::parse(text.begin(), text.end(), nullptr, true, /*ignore_comments=*/true);
    } catch (const json::parse_error& e) {
        throw std::runtime_error(origin + ": " + e.what());
    }
    const Reader reader(origin);
    // Both keys are optional: {} gives a Scenario with its defaults.
    reader.expectKeys(j, "top level", {"web", "game"});
    Scenario s;
    if (j.contains("game")) reader.game(j.at("game"), s.game);
    if (j.contains("web")) reader.web(j.at("web"), s.web);
    return s;
}

}  // namespace testsupport
