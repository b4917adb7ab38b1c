#include "commands/ReplyNotice.h"

#include "classes/ViewController.h"
#include "views/tip/SimpleAlertTip.h"

#include <utility>

namespace kestoria {

namespace {

ReplyNotice::Sink& sink() {
    static ReplyNotice::Sink s;
    return s;
}

void tell(ReplyNotice::Kind kind, const std::string& text) {
    if (const auto& s = sink()) s(kind, text);
}

}  // namespace

void ReplyNotice::alert(const std::string& text, std::function<void()> onClose) {
    tell(Kind::Alert, text);
    ViewController::showAlert1(text, std::move(onClose));
}

void ReplyNotice::box(const std::string& text) {
    tell(Kind::Box, text);
    SimpleAlertTip::getInstance().showMSG(text);
}

void ReplyNotice::show(Kind kind, const std::string& text) {
    if (kind == Kind::Box) {
        box(text);
    } else {
        alert(text);
    }
}

void ReplyNotice::setSink(Sink s) { sink() = std::move(s); }

}  // namespace kestoria
