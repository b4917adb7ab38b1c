#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

namespace kestoria {

// The speed-up offered by the countdown bars of six screens: a question with the ruby price of
// the minutes still to run, then, on OK, the request 200/8 [cooldown kind, 0] sent with the
// screen's request id straight through the socket engine (no reply watchdog), by which the
// reply raises the screen's event; on CANCEL, EVENT_CDBAR_ELIMINATE_COOLDOWN_SUCCESS, so the
// bar offers its button again. The price is for the time left at the tap.
class CDSpeedUp {
public:
    struct Caller {
        std::string_view screen;
        std::int32_t kind;                       // the cooldown kind (CDProtocol)
        std::int32_t (*price)(double minutes);   // CDProtocol's price of that kind
        std::string_view questionId;             // its "{0}" is the price
        std::uint32_t commandId;
    };

    static const Caller TECHNOLOGY;
    static const Caller TRAINING;
    static const Caller ENHANCE;
    static const Caller DISPATCH;
    static const Caller LEVY;
    static const Caller SMELTING;
    static const std::array<const Caller*, 6> callers;

    // The price of finishing now, `secondsLeft` before the cooldown's end.
    [[nodiscard]] static std::int32_t priceOf(const Caller& caller, double secondsLeft);
    // Asks the caller's question in the OK / CANCEL alert; OK sends the speed-up, then runs
    // `afterConfirm` when given.
    static void ask(const Caller& caller, double secondsLeft, std::function<void()> afterConfirm = {});

private:
    static void confirm(const Caller& caller);
    static void decline();
};

}  // namespace kestoria
