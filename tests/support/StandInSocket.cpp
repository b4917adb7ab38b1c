#include "support/StandInSocket.h"

#include "platform/net/SocketDataEvent.h"

#include <asio.hpp>

#include <array>
#include <deque>

namespace testsupport {

// The connection itself, held by every pending handler. `owner` is cleared when the socket is
// closed or destroyed; the read handlers then return at once. After closeAfterWrites() the link
// goes on alone until its queue is written and the client has closed its end.
struct StandInSocket::Link {
    explicit Link(StandInSocket* s, asio::ip::tcp::socket&& sock) : owner(s), socket(std::move(sock)) {}

    StandInSocket* owner;
    asio::ip::tcp::socket socket;
    std::vector<std::uint8_t> unflushed;
    std::deque<std::vector<std::uint8_t>> queue;  // the front one is being written
    bool closeWhenWritten = false;
    std::array<std::uint8_t, 16 * 1024> buffer{};
};

StandInSocket::StandInSocket(asio::ip::tcp::socket socket)
    : link_(std::make_shared<Link>(this, std::move(socket))) {
    asio::error_code ignored;
    link_->socket.set_option(asio::ip::tcp::no_delay(true), ignored);
}

StandInSocket::~StandInSocket() { shut(); }

void StandInSocket::start() {
    if (link_) read(link_);
}

void StandInSocket::connect(const std::string&, int) {}

void StandInSocket::close() { shut(); }

void StandInSocket::closeAfterWrites() {
    if (!link_) return;
    flush();
    auto link = std::move(link_);
    link->owner = nullptr;
    link->closeWhenWritten = true;
    if (link->queue.empty()) finish(link);
}

void StandInSocket::writeBytes(const std::vector<std::uint8_t>& bytes) {
    if (!connected()) return;
    link_->unflushed.insert(link_->unflushed.end(), bytes.begin(), bytes.end());
}

void StandInSocket::flush() {
    if (!connected() || link_->unflushed.empty()) return;
    link_->queue.push_back(std::move(link_->unflushed));
    link_->unflushed.clear();
    if (link_->queue.size() == 1) write(link_);
}

bool StandInSocket::connected() const { return link_ != nullptr; }

void StandInSocket::shut() {
    if (!link_) return;
    link_->owner = nullptr;
    asio::error_code ignored;
    link_->socket.close(ignored);
    link_.reset();
}

void StandInSocket::lost() {
    shut();
    dispatchEvent(platform::Event(CLOSE));
}

void StandInSocket::read(const std::shared_ptr<Link>& link) {
    link->socket.async_read_some(asio::buffer(link->buffer), [link](const asio::error_code& ec, std::size_t n) {
        StandInSocket* self = link->owner;
        if (!self) return;
        if (ec) {
            // The client closed or reset the connection: either ends it here.
            self->lost();
            return;
        }
        platform::SocketDataEvent data(SOCKET_DATA, std::vector<std::uint8_t>(link->buffer.begin(), link->buffer.begin() + static_cast<long>(n)));
        read(link);
        self->dispatchEvent(data);
    });
}

void StandInSocket::write(const std::shared_ptr<Link>& link) {
    asio::async_write(link->socket, asio::buffer(link->queue.front()), [link](const asio::error_code& ec, std::size_t) {
        if (ec) {
            if (link->owner) link->owner->lost();
            return;
        }
        if (!link->owner && !link->closeWhenWritten) return;  // closed at once
        link->queue.pop_front();
        if (!link->queue.empty()) {
            write(link);
        } else if (link->closeWhenWritten) {
            finish(link);
        }
    });
}

void StandInSocket::finish(const std::shared_ptr<Link>& link) {
    // Send the end of the stream, then read and drop until the client closes too: closing with
    // unread bytes would reset the connection and could cost the client the last packets sent.
    asio::error_code ignored;
    link->socket.shutdown(asio::ip::tcp::socket::shutdown_send, ignored);
    drain(link);
}

void StandInSocket::drain(const std::shared_ptr<Link>& link) {
    link->socket.async_read_some(asio::buffer(link->buffer), [link](const asio::error_code& ec, std::size_t) {
        if (ec) {
            asio::error_code ignored;
            link->socket.close(ignored);
            return;
        }
        drain(link);
    });
}

}  // namespace testsupport
