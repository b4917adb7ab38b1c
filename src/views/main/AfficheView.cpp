#include "views/main/AfficheView.h"

#include "platform/core/SingletonSlot.h"
#include "platform/text/TextField.h"
#include "utils/FieldReader.h"

namespace kestoria {

AfficheView::AfficheView() {
    setView("main.gameNotice");
    dis()->setVisible(false);
    if (auto label = dis<platform::TextField>("labelTxt")) label->setText("");
}

const std::shared_ptr<AfficheView>& AfficheView::instance() {
    static platform::SingletonSlot<std::shared_ptr<AfficheView>> slot;
    return slot.get([] { return std::make_unique<std::shared_ptr<AfficheView>>(std::make_shared<AfficheView>()); });
}

void AfficheView::refreshData(const platform::Value& notice) {
    std::string text = FieldReader::toText(notice);
    if (text.empty() || text == notice_) return;
    notice_ = std::move(text);
}

}  // namespace kestoria
