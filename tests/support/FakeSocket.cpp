/*
 * Keeps an open flag and a write queue in place of a network, and raises events only when the test
 * plays the peer.
 */
#include "support/FakeSocket.h"

#include "platform/events/IOErrorEvent.h"
#include "platform/net/SocketDataEvent.h"

namespace testsupport {

void FakeSocket::connect(const std::string& host, int port) {
    // Stays closed until acceptConnection().
    open_ = false;
    connectCalls.push_back({host, port});
}

// Raises no CLOSE event; only peerClose() does.
void FakeSocket::close() {
    open_ = false;
    ++closeCalls;
}

void FakeSocket::writeBytes(const std::vector<std::uint8_t>& bytes) {
    queued_.insert(queued_.end(), bytes.begin(), bytes.end());
}

void FakeSocket::flush() {
    // An empty flush leaves no entry in `writes` and does not call onFlush.
    if (queued_.empty()) return;
    writes.push_back(std::move(queued_));
    // A moved-from vector has no guaranteed content, so it is emptied explicitly.
    queued_.clear();
    if (onFlush) onFlush();
}

void FakeSocket::acceptConnection() {
    // Set before the dispatch, so listeners already find connected() true.
    open_ = true;
    dispatchEvent(platform::Event(CONNECT));
}

void FakeSocket::receive(const std::vector<std::uint8_t>& bytes) {
    dispatchEvent(platform::SocketDataEvent(SOCKET_DATA, bytes));
}

void FakeSocket::peerClose() {
    open_ = false;
    dispatchEvent(platform::Event(CLOSE));
}

void FakeSocket::fail(const std::string& text) {
    open_ = false;
    dispatchEvent(platform::IOErrorEvent(IO_ERROR, text));
}

}  // namespace testsupport
