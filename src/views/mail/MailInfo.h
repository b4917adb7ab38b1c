#pragma once

#include "platform/core/Value.h"
#include "views/store/info/BasicListInfo.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace kestoria {

// One mail of a folder list (a row of the 300/2 reply). Only mail that the game itself writes
// (system and war mail, or a sender named as the system) has a body of markup; a player's body,
// like every sender, subject and time, is shown as typed.
class MailInfo : public BasicListInfo {
public:
    // The two names under which the system sends mail.
    static constexpr std::string_view SYSTEM_SENDER = "System";
    static constexpr std::string_view SYSTEM_SENDER_CN = "系统";
    // The mail types whose body the server writes as markup.
    static constexpr std::int32_t SYSTEM_TYPE = 1;
    static constexpr std::int32_t WAR_TYPE = 3;

    std::string mailNumber;  // sent back as text
    std::int32_t mailType = 0;
    bool isRead = false;
    std::string sendPlayer;
    std::string mailTitle;
    std::string mailContaint;
    std::string mailTime;  // as the server writes it for display
    std::string warNumber;
    double sendTime = 0;  // the sort key; 0 when unreadable

    // A row of the folder list: columns 0 to 8; a short row keeps the defaults of the rest.
    [[nodiscard]] static std::shared_ptr<MailInfo> fromRow(const platform::Value& row);

    // The sender is the system, under either of its names.
    [[nodiscard]] bool isSystemSender() const;
    // The body as markup to show: the server's own for system and war mail and for the system's
    // sender, else the body escaped so that it shows as typed.
    [[nodiscard]] std::string contentMarkup() const;
    // Sender and time as markup, joined by `gap`, both shown as written.
    [[nodiscard]] std::string senderLine(std::string_view gap) const;
};

}  // namespace kestoria
