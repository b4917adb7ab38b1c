#include "views/mail/MailListView.h"

#include "classes/CommandController.h"
#include "classes/GameApp.h"

namespace kestoria {

namespace {

constexpr std::uint32_t MAIL_FAMILY = 300;
constexpr std::uint32_t GET_MAIL_LIST = 2;

}  // namespace

MailListView::MailListView() { setView(SKIN); }

MailListView::~MailListView() = default;

void MailListView::sendCMD(int folder) {
    _folder = folder;
    if (auto* app = GameApp::Instance()) {
        app->commandController().SendCommand(MAIL_FAMILY, GET_MAIL_LIST, platform::Value::array({folder}));
    }
}

void MailListView::destroy() {
    _screen = nullptr;
    BaseView::destroy();
}

}  // namespace kestoria
