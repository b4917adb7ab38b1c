#pragma once

#include "platform/core/Lifetime.h"
#include "utils/HTTPLoader.h"

#include <string>
#include <string_view>

namespace kestoria {

// The ticket poller: asks the support-ticket service whether an answer to the player's
// question waits. The check's address is composed at each poll from the service's host (the
// configuration item TicketHost) and the login of that moment, so a later login with another
// account asks about that account. Nothing is sent while the Support tab shows the service
// itself (isRun).
class TicketController : public platform::Lifetime {
public:
    static constexpr std::string_view TICKET_CHECK_PATH = "/ticket/feedback.php";

    static TicketController& Instance();
    TicketController(const TicketController&) = delete;
    TicketController& operator=(const TicketController&) = delete;

    // One answer-waiting check, unless isRun.
    void requestData();

    [[nodiscard]] bool isRun() const { return isRun_; }
    void setIsRun(bool on) { isRun_ = on; }
    // The check's address for the login of this moment.
    [[nodiscard]] static std::string checkUrl();

private:
    TicketController() = default;

    HTTPLoader loader_;
    bool isRun_ = false;
};

}  // namespace kestoria
