/*
 * Builds a rule through chained calls and later runs it against a reply's field list. The chained
 * methods only record steps, needs and failure settings. apply() then judges the flag and the form
 * before any step runs, and sends the reply to succeed(), to fail() or to both. Applying changes
 * nothing in the rule, so one rule can serve packet after packet.
 */
#include "commands/ReplyRule.h"

#include "commands/Reply.h"
#include "utils/FieldReader.h"
#include "utils/Language.h"

#include <algorithm>

namespace kestoria {

using platform::Value;

ReplyRule ReplyRule::reply() { return ReplyRule(Flag::Strict); }
ReplyRule ReplyRule::looseReply() { return ReplyRule(Flag::Loose); }
ReplyRule ReplyRule::unchecked() { return ReplyRule(Flag::None); }

ReplyRule& ReplyRule::store(Store step) {
    steps_.emplace_back(step);
    return *this;
}

ReplyRule& ReplyRule::store(std::initializer_list<Store> steps) {
    for (const Store step : steps) store(step);
    return *this;
}

ReplyRule& ReplyRule::raise(std::string_view event) {
    // Only the view is kept, not a copy of the name, so the characters behind it must outlive the
    // rule.
    steps_.emplace_back(Raise{event});
    return *this;
}

ReplyRule& ReplyRule::request(std::uint32_t command1, std::uint32_t command2) {
    steps_.emplace_back(Request{command1, command2});
    return *this;
}

ReplyRule& ReplyRule::confirm(std::string_view languageId) {
    steps_.emplace_back(Confirm{languageId});
    return *this;
}

ReplyRule& ReplyRule::confirm(std::string_view languageId, std::size_t field) {
    steps_.emplace_back(ConfirmField{languageId, field});
    return *this;
}

ReplyRule& ReplyRule::confirmText(std::size_t field) {
    steps_.emplace_back(ConfirmField{{}, field});
    return *this;
}

ReplyRule& ReplyRule::needsFields(std::size_t count) {
    // A second call replaces the count, whereas needsTable adds to its list.
    neededFields_ = count;
    return *this;
}

ReplyRule& ReplyRule::needsTable(std::size_t field) {
    neededTables_.push_back(field);
    return *this;
}

ReplyRule& ReplyRule::inBox() {
    notice_ = ReplyNotice::Kind::Box;
    return *this;
}

ReplyRule& ReplyRule::textFrom(std::size_t field) {
    textField_ = field;
    return *this;
}

ReplyRule& ReplyRule::noText() {
    showsText_ = false;
    return *this;
}

ReplyRule& ReplyRule::raiseBeforeText(std::string_view event) {
    beforeText_.push_back(event);
    return *this;
}

ReplyRule& ReplyRule::raiseAfterText(std::string_view event) {
    afterText_.push_back(event);
    return *this;
}

ReplyRule& ReplyRule::alsoOnFailure() {
    stepsOnFailure_ = true;
    return *this;
}

void ReplyRule::apply(const Value& fields, bool complete) const {
    const bool formed = complete && wellFormed(fields);
    if (flag_ == Flag::None) {
        if (formed) succeed(fields);
        return;
    }
    const bool flagged =
        flag_ == Flag::Strict ? FieldReader::succeeded(fields) : FieldReader::succeededLoosely(fields);
    // A true flag with a needed table missing gives flagged true and formed false, so fail()
    // raises its events but shows no text.
    if (flagged && formed) {
        succeed(fields);
    } else {
        // A failure says why in its text; a malformed success has nothing to say.
        fail(fields, !flagged);
        // The text has to come before the steps: a from<2> store cuts the list in place, and field
        // 1 would no longer be the server's text. Events set by raiseAfterText have also run by
        // now, before any store.
        if (stepsOnFailure_ && formed) succeed(fields);
    }
}

bool ReplyRule::wellFormed(const Value& fields) const {
    if (fields.size() < neededFields_) return false;
    // True when no table was asked for, leaving the field count as the only need.
    return std::all_of(neededTables_.begin(), neededTables_.end(),
                       [&](std::size_t field) { return !FieldReader::table(fields[field]).isNull(); });
}

void ReplyRule::succeed(const Value& fields) const {
    // One overload for each alternative of Step; a new kind of step needs its own here, or
    // std::visit does not compile.
    struct Run {
        const Value& fields;
        void operator()(Store step) const { step(fields); }
        void operator()(const Raise& r) const { Reply::raise(r.event); }
        void operator()(const Request& r) const { Reply::request(r.command1, r.command2); }
        void operator()(const Confirm& c) const { ReplyNotice::box(Language::getLanguage(c.languageId)); }
        void operator()(const ConfirmField& c) const {
            const Value& field = fields[c.field];
            ReplyNotice::box(c.languageId.empty() ? FieldReader::toText(field)
                                                  : Language::getLanguage(c.languageId, {field}));
        }
    };
    for (const Step& step : steps_) std::visit(Run{fields}, step);
}

void ReplyRule::fail(const Value& fields, bool withText) const {
    for (const auto event : beforeText_) Reply::raise(event);
    if (withText && showsText_) Reply::showFailure(fields, notice_, textField_);
    for (const auto event : afterText_) Reply::raise(event);
}

}  // namespace kestoria
