/*
 * Turns a reply row into a mail record through a table of columns, and builds the markup for
 * showing its sender, time and body.
 */
#include "views/mail/MailInfo.h"

#include "utils/MarkupText.h"
#include "utils/RowLayout.h"

#include <cmath>

namespace kestoria {

namespace {

using S = MailInfo;

// An unreadable sending time sorts as 0, so that the order stays strict.
void readSendTime(MailInfo& mail, const platform::Value& cell) {
    const double time = FieldReader::number(cell);
    mail.sendTime = std::isnan(time) ? 0 : time;
}

// The position in this table is the column number, so column 7 goes through readSendTime and
// column 8 fills warNumber. An entry put in the middle would shift all those after it.
const RowLayout<S> mailRow{
    &S::mailNumber,   &S::mailType, &S::isRead,    &S::sendPlayer, &S::mailTitle,  // 0-4
    &S::mailContaint, &S::mailTime, &readSendTime, &S::warNumber,                  // 5-8
};

}  // namespace

std::shared_ptr<MailInfo> MailInfo::fromRow(const platform::Value& row) { return mailRow.make(row); }

bool MailInfo::isSystemSender() const { return sendPlayer == SYSTEM_SENDER || sendPlayer == SYSTEM_SENDER_CN; }

std::string MailInfo::contentMarkup() const {
    // The sender check also covers mail whose type is now saved (4) or deleted (5) but which came
    // from the system.
    const bool written = mailType == SYSTEM_TYPE || mailType == WAR_TYPE || isSystemSender();
    return written ? mailContaint : MarkupText::escape(mailContaint);
}

std::string MailInfo::senderLine(std::string_view gap) const {
    return MarkupText::escape(sendPlayer) + std::string(gap) + MarkupText::escape(mailTime);
}

}  // namespace kestoria
