#pragma once

#include "commands/ReplyNotice.h"
#include "platform/core/Value.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace kestoria {

class ModelLocator;

// What a handler reaches in the app while it handles a packet: the state proxies, the bus and
// the server link, and the failure display for a reply. Only for code that runs inside a
// handler, when the app exists (the operation table sees to that).
class Reply {
public:
    [[nodiscard]] static ModelLocator& models();
    // Raises a plain app event (a GameDefine name) on the bus; its listeners run at once.
    static void raise(std::string_view event);
    // A follow-up request through the command controller, watched unless said otherwise.
    static void request(std::uint32_t command1, std::uint32_t command2,
                        const platform::Value& fields = platform::Value::array(), bool watch = true);
    // Shows the server text of a failed reply, field `textField`, in the alert or the box, after
    // the prefix, if any. A reply that has no such field shows nothing: a malformed reply fails
    // without a text.
    static void showFailure(const platform::Value& fields, ReplyNotice::Kind kind = ReplyNotice::Kind::Alert,
                            std::size_t textField = 1, std::string_view prefix = {});
};

}  // namespace kestoria
