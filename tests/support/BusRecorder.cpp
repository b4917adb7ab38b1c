#include "support/BusRecorder.h"

#include "classes/GameApp.h"
#include "classes/GameDefine.h"
#include "commands/ReplyNotice.h"
#include "platform/events/Event.h"
#include "support/PacketPeer.h"

#include <algorithm>

namespace testsupport {

using kestoria::GameDefine;
using kestoria::ReplyNotice;

BusRecorder::BusRecorder(const PacketPeer* server) : server_(server) {
    for (const auto& e : GameDefine::EVENTS) {
        kestoria::GameApp::Instance()->addEventListener(e.value, this, &BusRecorder::onEvent);
    }
    clear();
}

std::vector<std::string> BusRecorder::timeline() {
    catchUp();
    return entries_;
}

void BusRecorder::clear() {
    entries_.clear();
    requestsSeen_ = server_ ? server_->sent().size() : 0;
    noticesSeen_ = ReplyNotice::count();
}

void BusRecorder::onEvent(platform::Event& event) {
    catchUp();
    for (const auto& e : GameDefine::EVENTS) {
        if (e.value == event.type()) entries_.emplace_back(e.name);
    }
}

void BusRecorder::flushed() {
    catchUpNotices();
    catchUpRequests();
}

void BusRecorder::catchUp() {
    catchUpRequests();
    catchUpNotices();
}

void BusRecorder::catchUpRequests() {
    if (server_) {
        const auto sent = server_->sent();
        for (; requestsSeen_ < sent.size(); ++requestsSeen_) {
            const auto& p = sent[requestsSeen_];
            entries_.push_back("send " + std::to_string(p.Command1) + "/" + std::to_string(p.Command2));
        }
    }
}

void BusRecorder::catchUpNotices() {
    const auto& kept = ReplyNotice::shown();
    const std::size_t unseen = std::min(ReplyNotice::count() - noticesSeen_, kept.size());
    for (auto n = kept.end() - static_cast<std::ptrdiff_t>(unseen); n != kept.end(); ++n) {
        entries_.push_back((n->kind == ReplyNotice::Kind::Alert ? "alert: " : "box: ") + n->text);
    }
    noticesSeen_ = ReplyNotice::count();
}

}  // namespace testsupport
