/*
 * Runs the peer as chains of asynchronous handlers on the caller's io_context: each accept arms
 * the next, each read starts another, and writes drain a queue. The handlers share one State with
 * the peer object, and its count of accepted connections doubles as a generation number that tells
 * them when their connection has been replaced. Received bytes and flags change only while the
 * io_context runs.
 */
#include "support/LoopbackPeer.h"

#include <asio.hpp>

#include <array>
#include <deque>
#include <optional>

namespace testsupport {

using asio::ip::tcp;

// Shared with the pending handlers, which keep it alive until they have run.
struct LoopbackPeer::State : std::enable_shared_from_this<State> {
    // Port 0 lets the system pick a free port, which port() reads back. The acceptor is already
    // listening when this returns.
    explicit State(asio::io_context& io) : acceptor(io, tcp::endpoint(asio::ip::address_v4::loopback(), 0)) {}

    void accept() {
        acceptor.async_accept([self = shared_from_this()](const asio::error_code& ec, tcp::socket s) {
            // Closing the acceptor ends the chain here, since no further accept is armed.
            if (ec) return;
            if (self->connection) self->connection->close();
            self->connection.emplace(std::move(s));
            self->received.clear();
            self->queue.clear();
            // Must be cleared here: the old connection's write handler returns before it would do
            // so, and write() would then refuse to start.
            self->writing = false;
            self->clientClosed = false;
            ++self->accepted;
            self->read();
            self->accept();
        });
    }

    // Handlers of an earlier connection find another count of accepted connections and stop.
    void read() {
        connection->async_read_some(asio::buffer(chunk), [self = shared_from_this(), current = accepted](
                                                             const asio::error_code& ec, std::size_t n) {
            if (current != self->accepted) return;
            self->received.insert(self->received.end(), self->chunk.begin(), self->chunk.begin() + n);
            if (!ec) {
                self->read();
            } else if (ec != asio::error::operation_aborted) {
                // An abort comes from closing the socket on this side, so only other errors, such
                // as end of file or a reset, count as the client's doing.
                self->clientClosed = true;
            }
        });
    }

    // One write in flight, the rest queued behind it.
    void write() {
        if (writing || queue.empty()) return;
        writing = true;
        // The buffer only refers to the front element, so that element stays queued until the
        // handler runs. Appending to a deque leaves references to its elements valid.
        asio::async_write(*connection, asio::buffer(queue.front()),
                          [self = shared_from_this(), current = accepted](const asio::error_code& ec, std::size_t) {
                              if (current != self->accepted) return;
                              self->writing = false;
                              if (ec) return;
                              self->queue.pop_front();
                              self->write();
                          });
    }

    tcp::acceptor acceptor;
    std::optional<tcp::socket> connection;
    std::array<std::uint8_t, 4096> chunk{};
    std::vector<std::uint8_t> received;
    std::deque<std::vector<std::uint8_t>> queue;
    bool writing = false;
    bool clientClosed = false;
    int accepted = 0;
};

// accept() needs shared_from_this(), which works only once make_shared has finished, so State's
// constructor cannot make this call.
LoopbackPeer::LoopbackPeer(asio::io_context& io) : state_(std::make_shared<State>(io)) { state_->accept(); }

LoopbackPeer::~LoopbackPeer() {
    asio::error_code ignored;
    state_->acceptor.close(ignored);
    if (state_->connection) state_->connection->close(ignored);
}

int LoopbackPeer::port() const { return state_->acceptor.local_endpoint().port(); }

int LoopbackPeer::connectionsAccepted() const { return state_->accepted; }

const std::vector<std::uint8_t>& LoopbackPeer::received() const { return state_->received; }

bool LoopbackPeer::clientClosed() const { return state_->clientClosed; }

void LoopbackPeer::send(const std::vector<std::uint8_t>& bytes) {
    // Before the first connection the bytes are dropped, not kept for a later client.
    if (!state_->connection) return;
    state_->queue.push_back(bytes);
    state_->write();
}

void LoopbackPeer::closeConnection() {
    asio::error_code ignored;
    if (state_->connection) state_->connection->shutdown(tcp::socket::shutdown_both, ignored);
    if (state_->connection) state_->connection->close(ignored);
}

}  // namespace testsupport
