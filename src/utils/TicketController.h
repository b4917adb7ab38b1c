#pragma once

#include "platform/core/Lifetime.h"
#include "utils/HTTPLoader.h"

#include <string>
#include <string_view>

namespace kestoria {

// The ticket poller: asks the support-ticket service whether an answer to the player's
// question waits. The check's address is composed once, when the poller is made, from the
// service's host (the configuration item TicketHost) and the login of that moment, and kept
// for the run. Nothing is sent while the Support tab shows the service itself (isRun).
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
    [[nodiscard]] const std::string& checkUrl() const { return checkUrl_; }

private:
    TicketController();

    std::string checkUrl_;
    HTTPLoader loader_;
    bool isRun_ = false;
};

}  // namespace kestoria
