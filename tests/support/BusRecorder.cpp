/*
 * Merges events, sent packets and notices into one list. Events are added as they arrive, while
 * packets and notices are only picked up at a catch-up, so the order in which a catch-up drains
 * them decides how they are listed. onEvent() drains both before it adds its own entry, which puts
 * whatever preceded the event ahead of it.
 */
#include "support/BusRecorder.h"

#include "classes/GameApp.h"
#include "classes/GameDefine.h"
#include "commands/ReplyNotice.h"
#include "platform/events/Event.h"
#include "support/PacketPeer.h"

namespace testsupport {

using kestoria::GameDefine;
using kestoria::ReplyNotice;

BusRecorder::BusRecorder(const PacketPeer* server) : server_(server) {
    for (const auto& e : GameDefine::EVENTS) {
        kestoria::GameApp::Instance()->addEventListener(e.value, this, &BusRecorder::onEvent);
    }
    ReplyNotice::setSink([this](ReplyNotice::Kind kind, const std::string& text) {
        notices_.push_back((kind == ReplyNotice::Kind::Alert ? "alert: " : "box: ") + text);
    });
    clear();
}

// The sink holds this object's address, so it must be gone before the members are.
BusRecorder::~BusRecorder() { ReplyNotice::setSink({}); }

std::vector<std::string> BusRecorder::timeline() {
    catchUp();
    return entries_;
}

void BusRecorder::clear() {
    entries_.clear();
    // Moves the cursor past what was already sent. If the peer's log is emptied, clear() must
    // follow, or the old cursor would skip new packets.
    requestsSeen_ = server_ ? server_->sent().size() : 0;
    notices_.clear();
}

void BusRecorder::onEvent(platform::Event& event) {
    catchUp();
    for (const auto& e : GameDefine::EVENTS) {
        if (e.value == event.type()) entries_.emplace_back(e.name);
    }
}

// The reverse of catchUp(): the flushed packet is already in the peer's log, so waiting notices
// must go in first.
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
        // With requestsSeen_ at 2 and three packets sent, only sent[2] is listed and the cursor
        // ends at 3.
        for (; requestsSeen_ < sent.size(); ++requestsSeen_) {
            const auto& p = sent[requestsSeen_];
            entries_.push_back("send " + std::to_string(p.Command1) + "/" + std::to_string(p.Command2));
        }
    }
}

void BusRecorder::catchUpNotices() {
    entries_.insert(entries_.end(), notices_.begin(), notices_.end());
    notices_.clear();
}

}  // namespace testsupport
