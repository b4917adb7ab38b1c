#pragma once

#include "commands/ReplyNotice.h"
#include "commands/ReplyStore.h"
#include "platform/core/Value.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <variant>
#include <vector>

namespace kestoria {

// One operation of a family written as a row of its operation table: how it reads the success
// flag (field 0), what it needs in order to act, the steps of its success in the order written
// (stores, app events, follow-up requests) and what its failure shows (field 1 in the modal
// alert unless said otherwise, with events before or after the text):
//   ReplyRule::reply().store(ReplyStore::from<2, &SystermProxy::topUpData>)
//                     .raise(GameDefine::EVENT_GET_TOPUP_DATA)
//   ReplyRule::reply().inBox().raise(GameDefine::EVENT_BIND_ACCOUNT_SUCCESS)
//   ReplyRule::unchecked().needsFields(17).store({...}).raise(GameDefine::EVENT_CD_UPDATE)
// A reply missing what it needs (needsFields, needsTable) is malformed: it takes the failure
// path without a text, events included; an unchecked one changes nothing. Follow-up requests
// are watched, as the convention wants. What a row cannot say goes into a method of the handler.
class ReplyRule {
public:
    using Store = ReplyStore::Step;

    // A reply whose flag is read strictly: only the Boolean true succeeds.
    [[nodiscard]] static ReplyRule reply();
    // A reply whose flag is read loosely: anything but false, 0, "", null or a missing field.
    [[nodiscard]] static ReplyRule looseReply();
    // A push, or a reply stored whatever its flag says: no test and no failure path.
    [[nodiscard]] static ReplyRule unchecked();

    // Success steps, run in the order they are written.
    ReplyRule& store(Store step);
    ReplyRule& store(std::initializer_list<Store> steps);
    ReplyRule& raise(std::string_view event);
    ReplyRule& request(std::uint32_t command1, std::uint32_t command2);
    // A confirmation worded by the client: the language text in the self-closing box.
    ReplyRule& confirm(std::string_view languageId);
    // A confirmation from a field of the reply: the language text with the field as its {0}, or,
    // by confirmText, the field itself (a text of the server's).
    ReplyRule& confirm(std::string_view languageId, std::size_t field);
    ReplyRule& confirmText(std::size_t field);

    // What the operation needs in order to act.
    ReplyRule& needsFields(std::size_t count);
    ReplyRule& needsTable(std::size_t field);

    // The failure: the self-closing box instead of the alert, another text field, no text at
    // all, and events around the text.
    ReplyRule& inBox();
    ReplyRule& textFrom(std::size_t field);
    ReplyRule& noText();
    ReplyRule& raiseBeforeText(std::string_view event);
    ReplyRule& raiseAfterText(std::string_view event);
    // The success steps run after a failure's text as well: the reply is kept and told whatever
    // its flag says, and alerted when it failed (a malformed one still changes nothing).
    ReplyRule& alsoOnFailure();

    // `complete`: false when the reply lost a list on the way (too long to keep), which makes it
    // malformed whatever else it holds.
    void apply(const platform::Value& fields, bool complete = true) const;

private:
    enum class Flag { Strict, Loose, None };
    struct Raise {
        std::string_view event;
    };
    struct Request {
        std::uint32_t command1;
        std::uint32_t command2;
    };
    struct Confirm {
        std::string_view languageId;
    };
    struct ConfirmField {
        std::string_view languageId;  // empty: the field's own text
        std::size_t field;
    };
    using Step = std::variant<Store, Raise, Request, Confirm, ConfirmField>;

    explicit ReplyRule(Flag flag) : flag_(flag) {}
    [[nodiscard]] bool wellFormed(const platform::Value& fields) const;
    void succeed(const platform::Value& fields) const;
    void fail(const platform::Value& fields, bool withText) const;

    Flag flag_;
    std::vector<Step> steps_;
    std::size_t neededFields_ = 0;
    std::vector<std::size_t> neededTables_;
    ReplyNotice::Kind notice_ = ReplyNotice::Kind::Alert;
    std::size_t textField_ = 1;
    bool showsText_ = true;
    std::vector<std::string_view> beforeText_;
    std::vector<std::string_view> afterText_;
    bool stepsOnFailure_ = false;
};

}  // namespace kestoria
