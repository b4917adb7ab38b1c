/*
 * Sends both kinds of notice through told(), which cuts the text, reports it to the sink and hands
 * the cut text on for display.
 */
#include "commands/ReplyNotice.h"

#include "classes/ViewController.h"
#include "platform/core/Utf16.h"
#include "views/tip/SimpleAlertTip.h"

#include <utility>

namespace kestoria {

namespace {

ReplyNotice::Sink& sink() {
    // Built on first use, so a sink can be set before any notice is shown.
    static ReplyNotice::Sink s;
    return s;
}

// The text as it is shown, told to the sink first.
std::string told(ReplyNotice::Kind kind, const std::string& text) {
    std::string shown = platform::utf16::slice(text, 0, ReplyNotice::TEXT_UNITS);
    // An unset std::function tests false, which skips the report.
    if (const auto& s = sink()) s(kind, shown);
    return shown;
}

}  // namespace

void ReplyNotice::alert(const std::string& text, std::function<void()> onClose) {
    ViewController::showAlert1(told(Kind::Alert, text), std::move(onClose));
}

void ReplyNotice::box(const std::string& text) { SimpleAlertTip::getInstance().showMSG(told(Kind::Box, text)); }

void ReplyNotice::show(Kind kind, const std::string& text) {
    if (kind == Kind::Box) {
        box(text);
    } else {
        alert(text);
    }
}

void ReplyNotice::setSink(Sink s) { sink() = std::move(s); }

}  // namespace kestoria
