#include "platform/net/Socket.h"

#include "platform/events/IOErrorEvent.h"
#include "platform/net/SocketDataEvent.h"
#include "platform/time/Scheduler.h"

#include <asio.hpp>

#include <array>
#include <deque>

namespace platform {

// A connection attempt and, once it stands, the connection. Every handler holds the Impl and
// returns at once when `owner` is null: the socket was closed, reconnected or destroyed.
// asio sends with MSG_NOSIGNAL, so a peer that has gone raises an error, never SIGPIPE.
struct Socket::Impl {
    explicit Impl(Socket* s, asio::io_context& io) : owner(s), resolver(io), socket(io) {}

    Socket* owner;
    asio::ip::tcp::resolver resolver;
    asio::ip::tcp::socket socket;
    bool open = false;
    std::vector<std::uint8_t> unflushed;
    std::deque<std::vector<std::uint8_t>> queue;  // the front one is in flight
    std::array<std::uint8_t, 64 * 1024> readBuffer{};
};

Socket::Socket() = default;

Socket::~Socket() { detach(); }

void Socket::connect(const std::string& host, int port) {
    detach();
    auto impl = std::make_shared<Impl>(this, Scheduler::current().io());
    impl_ = impl;
    if (port < 0 || port > 65535) {
        // Reported on a later turn, like every other outcome of connect().
        asio::post(impl->socket.get_executor(), [this, impl, port] {
            if (impl->owner) end(IO_ERROR, "invalid port " + std::to_string(port));
        });
        return;
    }
    impl->resolver.async_resolve(
        host, std::to_string(port),
        [this, impl](const asio::error_code& ec, const asio::ip::tcp::resolver::results_type& endpoints) {
            if (!impl->owner) return;
            if (ec) {
                end(IO_ERROR, "cannot resolve the host: " + ec.message());
                return;
            }
            asio::async_connect(impl->socket, endpoints,
                                [this, impl](const asio::error_code& cec, const asio::ip::tcp::endpoint&) {
                                    if (!impl->owner) return;
                                    if (cec) {
                                        end(IO_ERROR, "cannot connect: " + cec.message());
                                        return;
                                    }
                                    impl->open = true;
                                    // Requests are small and answered one by one: send each at once.
                                    asio::error_code ignored;
                                    impl->socket.set_option(asio::ip::tcp::no_delay(true), ignored);
                                    startRead(impl);
                                    dispatchEvent(Event(CONNECT));
                                });
        });
}

void Socket::close() { detach(); }

void Socket::writeBytes(const std::vector<std::uint8_t>& bytes) {
    if (!connected()) return;
    impl_->unflushed.insert(impl_->unflushed.end(), bytes.begin(), bytes.end());
}

void Socket::flush() {
    if (!connected() || impl_->unflushed.empty()) return;
    impl_->queue.push_back(std::move(impl_->unflushed));
    impl_->unflushed.clear();
    if (impl_->queue.size() == 1) startWrite(impl_);
}

bool Socket::connected() const { return impl_ && impl_->open; }

bool Socket::connecting() const { return impl_ && !impl_->open; }

void Socket::detach() {
    if (!impl_) return;
    impl_->owner = nullptr;
    impl_->open = false;
    asio::error_code ignored;
    impl_->resolver.cancel();
    impl_->socket.close(ignored);
    impl_.reset();
}

void Socket::startRead(const std::shared_ptr<Impl>& impl) {
    impl->socket.async_read_some(asio::buffer(impl->readBuffer), [this, impl](const asio::error_code& ec,
                                                                              std::size_t n) {
        if (!impl->owner) return;
        if (ec == asio::error::eof) {
            end(CLOSE, "");
            return;
        }
        if (ec) {
            end(IO_ERROR, "read failed: " + ec.message());
            return;
        }
        // Copied before the next read: asio may fill the buffer while starting it.
        SocketDataEvent data(SOCKET_DATA, std::vector<std::uint8_t>(impl->readBuffer.begin(),
                                                                     impl->readBuffer.begin() + static_cast<long>(n)));
        startRead(impl);
        dispatchEvent(data);
    });
}

void Socket::startWrite(const std::shared_ptr<Impl>& impl) {
    // async_write sends the whole buffer, however many partial sends that takes.
    asio::async_write(impl->socket, asio::buffer(impl->queue.front()),
                      [this, impl](const asio::error_code& ec, std::size_t) {
                          if (!impl->owner) return;
                          if (ec) {
                              end(IO_ERROR, "write failed: " + ec.message());
                              return;
                          }
                          impl->queue.pop_front();
                          if (!impl->queue.empty()) startWrite(impl);
                      });
}

void Socket::end(std::string_view type, const std::string& text) {
    detach();
    if (type == IO_ERROR) {
        dispatchEvent(IOErrorEvent(IO_ERROR, text));
    } else {
        dispatchEvent(Event(type));
    }
}

}  // namespace platform
