#include "commands/ReplyNotice.h"

#include "classes/ViewController.h"
#include "platform/core/SingletonReset.h"
#include "views/tip/SimpleAlertTip.h"

#include <utility>

namespace kestoria {

namespace {

struct Record {
    std::vector<ReplyNotice::Notice> kept;
    std::size_t count = 0;
};

Record& record();

void clearRecord() { record() = Record{}; }

Record& record() {
    static Record notices;
    [[maybe_unused]] static const bool resetRegistered = (platform::SingletonReset::add(&clearRecord), true);
    return notices;
}

void keep(ReplyNotice::Notice notice) {
    auto& r = record();
    if (r.kept.size() >= ReplyNotice::MAX_KEPT) r.kept.erase(r.kept.begin());
    r.kept.push_back(std::move(notice));
    ++r.count;
}

}  // namespace

void ReplyNotice::alert(const std::string& text, std::function<void()> onClose) {
    keep(Notice{Kind::Alert, text, onClose});
    ViewController::showAlert1(text, std::move(onClose));
}

void ReplyNotice::box(const std::string& text) {
    keep(Notice{Kind::Box, text, {}});
    SimpleAlertTip::getInstance().showMSG(text);
}

void ReplyNotice::show(Kind kind, const std::string& text) {
    if (kind == Kind::Box) {
        box(text);
    } else {
        alert(text);
    }
}

const std::vector<ReplyNotice::Notice>& ReplyNotice::shown() { return record().kept; }

std::size_t ReplyNotice::count() { return record().count; }

}  // namespace kestoria
