/*
 * Converts records to JSON text and back and keeps them in files. load() clears leftover
 * temporaries, looks at what stands at the path, reads it through readRegular() and hands the text
 * to parse(); a failure on the way yields an empty record. save() formats the record and has the
 * file replaced. The path is checked twice, by name in load() and on the opened descriptor in
 * readRegular(), since it can change in between.
 */
#include "platform/storage/StoreFile.h"

#include "platform/core/Trace.h"
#include "platform/io/FileText.h"

#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <limits>

namespace platform {

namespace {

using Json = nlohmann::json;

Json toJson(const Value& v) {
    switch (v.type()) {
        case Value::Type::Null: return nullptr;
        case Value::Type::Boolean: return v.toBoolean();
        case Value::Type::Int: return static_cast<std::int64_t>(v.toInt());
        case Value::Type::UInt: return static_cast<std::uint64_t>(v.toUInt());
        case Value::Type::Number: return v.toNumber();  // nlohmann writes 5.0 as "5.0"
        case Value::Type::String: return std::string(v.asString());
        // JSON has no kind for bytes, so fromJson() brings them back as an array of ints.
        case Value::Type::Bytes: return Json(Value::BytesData(v.asBytes().begin(), v.asBytes().end()));
        case Value::Type::Array: {
            Json a = Json::array();
            for (const Value& item : v.asArray()) a.push_back(toJson(item));
            return a;
        }
        case Value::Type::Object: {
            Json o = Json::object();
            for (const auto& [key, item] : v.asObject()) o[key] = toJson(item);
            return o;
        }
    }
    // A kind without a case above is written as null.
    return nullptr;
}

Value fromJson(const Json& j) {
    switch (j.type()) {
        case Json::value_t::boolean: return j.get<bool>();
        case Json::value_t::number_integer: return Value::fromInt64(j.get<std::int64_t>());
        // The parser gives non-negative integers this type and negative ones number_integer. The
        // smallest kind that fits is chosen: 5 becomes an int, 3000000000 a uint and 5000000000 a
        // double.
        case Json::value_t::number_unsigned: {
            const auto u = j.get<std::uint64_t>();
            if (u <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) return static_cast<int>(u);
            if (u <= std::numeric_limits<std::uint32_t>::max()) return static_cast<std::uint32_t>(u);
            return static_cast<double>(u);
        }
        case Json::value_t::number_float: return j.get<double>();
        case Json::value_t::string: return j.get<std::string>();
        case Json::value_t::array: {
            Value a = Value::array();
            for (const Json& item : j) a.push(fromJson(item));
            return a;
        }
        case Json::value_t::object: {
            Value o = Value::object();
            for (const auto& [key, item] : j.items()) o.set(key, fromJson(item));
            return o;
        }
        // JSON null ends up here too.
        default: return nullptr;
    }
}

}  // namespace

std::optional<Value> StoreFile::parse(std::string_view text) {
    // The size is tested before parsing, so an oversized text costs no parsing memory.
    if (text.size() > MAX_BYTES) return std::nullopt;
    // Values past the depth are dropped as they are read, so nothing deep is ever built.
    bool tooDeep = false;
    const Json::parser_callback_t bounded = [&tooDeep](int depth, Json::parse_event_t, Json&) {
        if (depth <= MAX_DEPTH) return true;
        // Dropping the deep values alone would leave a valid record with parts missing, which a
        // later save would write over the full one. The flag makes parse() refuse the whole text
        // instead.
        tooDeep = true;
        return false;
    };
    // The last argument turns exceptions off: a syntax error gives a discarded value, which is not
    // an object and so is refused below, as is an array or a bare number at the top.
    const Json parsed = Json::parse(text, bounded, false);
    if (!parsed.is_object() || tooDeep) return std::nullopt;
    return fromJson(parsed);
}

std::string StoreFile::format(const Value& record) { return toJson(record).dump(); }

std::optional<std::string> StoreFile::readRegular(bool narrow) const {
    // O_NONBLOCK: a FIFO put in its place after the check above must not hang the start.
    const int fd = ::open(file_.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat st {};
    std::optional<std::string> text;
    // The opened file itself is checked, so what is tested here is also what is read.
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        // With mode_ 0600 a file of 0644 has the loose bits 0044 and is narrowed to 0600; one of
        // 0400 has none and is left alone.
        const mode_t loose = st.st_mode & 0777 & ~mode_;
        if (narrow && loose != 0) ::fchmod(fd, st.st_mode & 0777 & mode_);
        text = FileText::readOpen(fd, MAX_BYTES);
    }
    ::close(fd);
    return text;
}

void StoreFile::removeTemporaries() const {
    // FileText::replace makes them with mkostemp: the name and ".tmp-", then six of [A-Za-z0-9].
    const std::string prefix = file_.filename().string() + ".tmp-";
    const auto isTemporary = [&prefix](const std::string& name) {
        // For "a.json" the prefix has 11 characters, so only names of exactly 17 pass. This spares
        // the store itself and its ".corrupt" copy.
        if (name.size() != prefix.size() + 6 || name.compare(0, prefix.size(), prefix) != 0) return false;
        return std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(),
                           [](unsigned char c) { return std::isalnum(c) != 0; });
    };
    std::error_code ec;
    const auto folder = file_.has_parent_path() ? file_.parent_path() : std::filesystem::path(".");
    // With the error code forms a missing or unreadable folder ends the loop instead of throwing.
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const auto name = it->path().filename().string();
        if (!isTemporary(name)) continue;
        // unlink does not remove a folder that happens to have such a name; it stays, and nothing
        // is traced.
        if (::unlink(it->path().c_str()) == 0) Trace::write("removed the unfinished save " + it->path().string());
    }
}

Value StoreFile::load(bool narrow) const {
    removeTemporaries();
    std::error_code ec;
    // symlink_status looks at the link itself, so a dangling link still counts as existing and is
    // moved aside below.
    const auto status = std::filesystem::symlink_status(file_, ec);
    if (!std::filesystem::exists(status)) return Value::object();  // also when its folder is not there
    if (status.type() != std::filesystem::file_type::regular && !std::filesystem::is_symlink(status)) {
        Trace::write("store " + file_.string() + " is not a regular file: not read");
        return Value::object();
    }
    const auto text = std::filesystem::is_symlink(status) ? std::nullopt : readRegular(narrow);
    if (text) {
        if (auto record = parse(*text)) return std::move(*record);
    }
    auto aside = file_;
    // += appends to the file name, giving "a.json.corrupt"; the / operator would name a file below
    // "a.json".
    aside += ".corrupt";
    // An earlier ".corrupt" file is replaced, so only the latest is kept. The call clears ec when
    // it succeeds, which is how the trace tells the two endings apart.
    std::filesystem::rename(file_, aside, ec);
    Trace::write("unreadable store " + file_.string() + (ec ? " left in place" : " kept aside as " + aside.string()));
    return Value::object();
}

bool StoreFile::save(const Value& record) const {
    // LocalStore and CredentialStore see to the folder before they call this. The text is complete
    // before the replacement starts.
    return FileText::replace(file_, format(record), mode_);
}

}  // namespace platform
