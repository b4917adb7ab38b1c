#pragma once

#include "platform/core/Lifetime.h"
#include "utils/HTTPLoader.h"

#include <functional>
#include <string>
#include <string_view>

namespace kestoria {

// The ticket poller: asks the support-ticket service whether an answer to the player's
// question waits. The check's address is composed at each poll from the service's host (the
// configuration item TicketHost) and the login of that moment, so a later login with another
// account asks about that account. Nothing is sent while the Support tab shows the service
// itself (isRun). A body that reads as the number 1 means an answer waits: callBack(1), then
// the YES/NO alert 2012,23012, whose YES opens the system window on the view page. Any other
// body and any failure change nothing.
class TicketController : public platform::Lifetime {
public:
    static constexpr int ANSWER_WAITS = 1;
    static constexpr int SUPPORT_TAB = 1;

    static TicketController& Instance();
    TicketController(const TicketController&) = delete;
    TicketController& operator=(const TicketController&) = delete;

    // One answer-waiting check, unless isRun.
    void requestData();
    // Ends a check under way unheard (the logout).
    void stop();

    [[nodiscard]] bool isRun() const { return isRun_; }
    void setIsRun(bool on) { isRun_ = on; }
    std::function<void(int)> callBack;
    // The check's address for the login of this moment.
    [[nodiscard]] static std::string checkUrl();

private:
    TicketController();
    void onReply(const std::string& body);

    HTTPLoader loader_;
    bool isRun_ = false;
};

}  // namespace kestoria
