#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kestoria {

// The addresses of the support-ticket service (the configuration item TicketHost) and of the
// forum (BBS_URL). A ticket page's address carries the current login in its query, each value
// percent-encoded:
//   page?product_id=..&server=<GameApp::SeverCode>&player_id=<Global::USER_NAME>&ver=..
// followed by &lang=.. on the submit page only. Any other page gives the forum.
class TicketFactory {
public:
    static constexpr std::string_view SEND_PATH = "/ticket/submit.php";
    static constexpr std::string_view GET_PATH = "/ticket/view.php";
    static constexpr std::string_view CHECK_PATH = "/ticket/feedback.php";

    static TicketFactory& instance();
    TicketFactory(const TicketFactory&) = delete;
    TicketFactory& operator=(const TicketFactory&) = delete;

    // The service's host followed by each page's path.
    const std::string TICKET_SEND_URL;
    const std::string TICKET_GET_URL;
    const std::string TICKET_CHECK_URL;

    [[nodiscard]] std::string getFullURL(const std::optional<std::string>& page) const;

private:
    TicketFactory();
};

}  // namespace kestoria
