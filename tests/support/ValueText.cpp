/*
 * Builds the text of a value by walking it recursively: every level appends to the same string, so
 * a nested array or object lands in its place between the brackets of its parent. Strings and
 * object keys go through the same quoting, and a kind without a case of its own supplies its own
 * text.
 */
#include "support/ValueText.h"

#include <cstdio>

namespace testsupport {

using platform::Value;

namespace {

void quote(std::string& out, std::string_view s) {
    out += '"';
    // Unsigned, so that a UTF-8 byte from 0x80 up does not turn negative and pass the control
    // character test below.
    for (unsigned char c : s) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20) {
            char esc[8];
            std::snprintf(esc, sizeof esc, "\\u%04x", c);
            out += esc;
        } else {
            out += static_cast<char>(c);
        }
    }
    out += '"';
}

void append(std::string& out, const Value& v) {
    switch (v.type()) {
    case Value::Type::String: quote(out, v.asString()); break;
    case Value::Type::Bytes: {
        out += "<bytes ";
        for (auto b : v.asBytes()) {
            char hex[3];
            std::snprintf(hex, sizeof hex, "%02x", b);
            out += hex;
        }
        out += '>';
        break;
    }
    case Value::Type::Array: {
        out += '[';
        for (std::size_t i = 0; i < v.size(); ++i) {
            if (i) out += ", ";
            append(out, v[i]);
        }
        out += ']';
        break;
    }
    case Value::Type::Object: {
        out += '{';
        bool first = true;
        for (const auto& [k, field] : v.asObject()) {
            if (!first) out += ", ";
            first = false;
            quote(out, k);
            out += ": ";
            append(out, field);
        }
        out += '}';
        break;
    }
    default: out += v.toString();
    }
}

}  // namespace

std::string ValueText::describe(const Value& value) {
    std::string out;
    append(out, value);
    return out;
}

}  // namespace testsupport
