#pragma once

#include "platform/controls/ListCell.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"

#include <memory>
#include <string_view>

namespace kestoria {

// A row of the mail grid on the clip "mail.MailList" at frame 1: the read mark (frame 2 read,
// 1 unread), the sender and the time, and the body. A cell given no mail record keeps what it
// showed.
class MailItemRender : public platform::ListCell {
public:
    static constexpr std::string_view SKIN_CLASS = "mail.MailList";

    MailItemRender();

    void setData(const platform::ListItem& item) override;

private:
    std::shared_ptr<platform::MovieClip> skin_;
    std::shared_ptr<platform::MovieClip> readIcon_;
    std::shared_ptr<platform::TextField> mailTypeTxt_;
    std::shared_ptr<platform::TextField> mailContaintTxt_;
};

}  // namespace kestoria
