/*
 * Runs a client socket against a real listener on the loopback address, with both ends on one
 * event loop that the test turns by hand. A test calls the socket, runs the loop until a condition
 * holds, then compares the probe's log and bytes with what the peer saw. The two ends finish their
 * steps in no fixed order, so a test waits for each end it relies on.
 */
#include "platform/net/Socket.h"

#include "platform/events/IOErrorEvent.h"
#include "platform/net/SocketDataEvent.h"
#include "support/ManualClock.h"

#include <asio.hpp>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using platform::IOErrorEvent;
using platform::Socket;
using platform::SocketDataEvent;
using Bytes = std::vector<std::uint8_t>;

namespace {

// A listener on 127.0.0.1 served by the test's own loop, so runUntil() drives both ends.
class Peer {
public:
    // Port 0 lets the system pick a free port, which port() reads back, so runs side by side do
    // not collide.
    explicit Peer(asio::io_context& io) : acceptor_(io, {asio::ip::make_address("127.0.0.1"), 0}) { accept(); }

    [[nodiscard]] int port() const { return acceptor_.local_endpoint().port(); }
    // When off, accepted connections are not read, so the client's writes back up.
    bool reading = true;

    // Held by shared pointer so that a read under way keeps its buffer alive. `ended` is set by
    // any read error, which covers the client closing as well as close() on this side.
    struct Conn {
        explicit Conn(asio::ip::tcp::socket s) : socket(std::move(s)) {}
        asio::ip::tcp::socket socket;
        Bytes received;
        bool ended = false;
        std::array<std::uint8_t, 16 * 1024> buffer{};
    };
    std::vector<std::shared_ptr<Conn>> conns;

    void send(std::size_t i, const std::string& text) { asio::write(conns.at(i)->socket, asio::buffer(text)); }
    void close(std::size_t i) { conns.at(i)->socket.close(); }

private:
    void accept() {
        acceptor_.async_accept([this](const asio::error_code& ec, asio::ip::tcp::socket s) {
            // An error, as when the acceptor is destroyed, ends the chain before `this` is used;
            // otherwise accept() is called again for the next client.
            if (ec) return;
            conns.push_back(std::make_shared<Conn>(std::move(s)));
            // The flag is looked at once per connection, on accepting it, so a test must turn it
            // off before connecting.
            if (reading) read(conns.back());
            accept();
        });
    }
    void read(const std::shared_ptr<Conn>& c) {
        c->socket.async_read_some(asio::buffer(c->buffer), [this, c](const asio::error_code& ec, std::size_t n) {
            if (ec) {
                c->ended = true;
                return;
            }
            c->received.insert(c->received.end(), c->buffer.begin(), c->buffer.begin() + static_cast<long>(n));
            read(c);
        });
    }

    asio::ip::tcp::acceptor acceptor_;
};

// Records every event of a socket: CONNECT, CLOSE and IO_ERROR in `log`, the bytes in `received`.
struct Probe : platform::Lifetime {
    explicit Probe(Socket& s) {
        s.addEventListener(Socket::CONNECT, this, &Probe::onConnect);
        s.addEventListener(Socket::CLOSE, this, &Probe::onClose);
        s.addEventListener(Socket::SOCKET_DATA, this, &Probe::onData);
        s.addEventListener(Socket::IO_ERROR, this, &Probe::onError);
    }
    void onConnect() { log.push_back("connect"); }
    void onClose() { log.push_back("close"); }
    void onData(SocketDataEvent& e) {
        received.insert(received.end(), e.bytes.begin(), e.bytes.end());
        // The hook comes last because it may destroy the socket, as one test does; the bytes are
        // copied by then.
        if (onDataHook) onDataHook();
    }
    void onError(IOErrorEvent& e) {
        log.push_back("ioError");
        errorText = e.text;
    }
    [[nodiscard]] std::string text() const { return {received.begin(), received.end()}; }

    std::vector<std::string> log;
    Bytes received;
    std::string errorText;
    std::function<void()> onDataHook;
};

class SocketTest : public testsupport::ManualClockTest {
protected:
    Peer peer{clock.io()};
    Socket socket;
    Probe probe{socket};

    void connectAndWait() {
        socket.connect("127.0.0.1", peer.port());
        ASSERT_TRUE(clock.runUntil([&] { return !probe.log.empty(); }));
        ASSERT_EQ(probe.log, std::vector<std::string>{"connect"});
        // The client can see its connection made before the peer's accept handler has run, so
        // conns[0] has to be waited for separately.
        ASSERT_TRUE(clock.runUntil([&] { return !peer.conns.empty(); }));
    }
};

Bytes pattern(std::size_t n) {
    Bytes b(n);
    // The second term shifts the pattern by one every 251 bytes, so it does not simply repeat at
    // 256: byte 0 is 0, but byte 256 is (1792 + 1) & 0xff = 1. Swapped quarters of the test's
    // mebibyte therefore show up in a comparison.
    for (std::size_t i = 0; i < n; ++i) b[i] = static_cast<std::uint8_t>((i * 7 + i / 251) & 0xff);
    return b;
}

}  // namespace

TEST_F(SocketTest, ExchangesBytesAndReportsAPeerClose) {
    EXPECT_FALSE(socket.connected());
    socket.connect("127.0.0.1", peer.port());
    EXPECT_TRUE(probe.log.empty());  // never inside connect()
    EXPECT_TRUE(socket.connecting());
    // This calls connect() again while the first attempt is still running; the log must then hold
    // a single "connect", so the abandoned attempt raises nothing.
    connectAndWait();
    EXPECT_TRUE(socket.connected());
    EXPECT_FALSE(socket.connecting());

    socket.writeBytes({'h', 'i'});
    socket.writeBytes({'!'});
    clock.runPending();
    EXPECT_TRUE(peer.conns[0]->received.empty());  // nothing leaves before flush()
    socket.flush();
    ASSERT_TRUE(clock.runUntil([&] { return peer.conns[0]->received.size() == 3; }));
    EXPECT_EQ(peer.conns[0]->received, (Bytes{'h', 'i', '!'}));

    peer.send(0, "welcome");
    ASSERT_TRUE(clock.runUntil([&] { return probe.received.size() == 7; }));
    EXPECT_EQ(probe.text(), "welcome");

    peer.close(0);
    ASSERT_TRUE(clock.runUntil([&] { return probe.log.size() == 2; }));
    EXPECT_EQ(probe.log, (std::vector<std::string>{"connect", "close"}));
    EXPECT_FALSE(socket.connected());
}

TEST_F(SocketTest, WritesOneMebibyteWholeAndInOrderBehindTheWriteInFlight) {
    connectAndWait();
    const Bytes all = pattern(1024 * 1024);
    // Four flushes in a row: three of them queue behind the first.
    for (std::size_t part = 0; part < 4; ++part) {
        const auto from = all.begin() + static_cast<long>(part * all.size() / 4);
        socket.writeBytes(Bytes(from, from + static_cast<long>(all.size() / 4)));
        socket.flush();
    }
    ASSERT_TRUE(clock.runUntil([&] { return peer.conns[0]->received.size() >= all.size(); }));
    EXPECT_TRUE(peer.conns[0]->received == all);
    EXPECT_EQ(probe.log, std::vector<std::string>{"connect"});
}

TEST_F(SocketTest, ReportsEveryFailureToConnectAsAnIoError) {
    int closedPort = 0;
    {
        // The system hands out a port, and closing the acceptor at the end of the block leaves
        // nothing listening there, so connecting to it is refused.
        asio::ip::tcp::acceptor a(clock.io(), {asio::ip::make_address("127.0.0.1"), 0});
        closedPort = a.local_endpoint().port();
    }
    // The cases fail for different reasons: nobody listens, names under .invalid do not resolve,
    // and 70000 is above 65535, the highest port number.
    const struct {
        const char* what;
        std::string host;
        int port;
    } cases[] = {
        {"refused", "127.0.0.1", closedPort},
        {"unresolvable host", "no-such-host.invalid", 80},
        {"port out of range", "127.0.0.1", 70000},
    };
    for (const auto& c : cases) {
        probe.log.clear();
        socket.connect(c.host, c.port);
        // Even a failure that could be known at once, like the bad port, must come later than
        // connect() itself.
        EXPECT_TRUE(probe.log.empty()) << c.what;
        // Generous: a resolver without a reachable name server takes its time to give up.
        ASSERT_TRUE(clock.runUntil([&] { return !probe.log.empty(); }, 30000)) << c.what;
        // Gives a second event the chance to arrive, so the next check shows there was exactly
        // one.
        clock.runPending();
        EXPECT_EQ(probe.log, std::vector<std::string>{"ioError"}) << c.what;
        EXPECT_FALSE(probe.errorText.empty()) << c.what;
        EXPECT_FALSE(socket.connected()) << c.what;
        EXPECT_FALSE(socket.connecting()) << c.what;
    }
}

TEST_F(SocketTest, AClientCloseRaisesNothingAndConnectClosesAnOpenConnectionFirst) {
    connectAndWait();
    socket.connect("127.0.0.1", peer.port());  // the open one is closed silently
    ASSERT_TRUE(clock.runUntil([&] { return probe.log.size() == 2 && peer.conns.size() == 2; }));
    // The peer sees the old connection end, while the client's log holds two connects and no
    // close.
    ASSERT_TRUE(clock.runUntil([&] { return peer.conns[0]->ended; }));
    EXPECT_EQ(probe.log, (std::vector<std::string>{"connect", "connect"}));

    socket.writeBytes({'x'});
    socket.flush();
    socket.close();
    socket.close();  // idempotent
    EXPECT_FALSE(socket.connected());
    ASSERT_TRUE(clock.runUntil([&] { return peer.conns[1]->ended; }));
    clock.runPending();
    EXPECT_EQ(probe.log, (std::vector<std::string>{"connect", "connect"}));
}

TEST_F(SocketTest, APeerThatClosesMidWriteEndsTheConnectionOnceAndRaisesNoSignal) {
    peer.reading = false;
    connectAndWait();
    // With nobody reading, this is more than the system's buffers are expected to take, so the
    // write is still unfinished when the peer closes.
    socket.writeBytes(pattern(16 * 1024 * 1024));
    socket.flush();
    clock.runPending();  // the write is under way and backs up
    peer.close(0);       // with unread bytes: the client sees a reset
    ASSERT_TRUE(clock.runUntil([&] { return probe.log.size() == 2; }));
    socket.writeBytes({'z'});
    socket.flush();
    // The condition is never true, so this just runs the loop for the given time, to let any
    // further event show itself.
    clock.runUntil([] { return false; }, 50);
    ASSERT_EQ(probe.log.size(), 2u);
    EXPECT_TRUE(probe.log[1] == "ioError" || probe.log[1] == "close") << probe.log[1];
    EXPECT_FALSE(socket.connected());
}

TEST_F(SocketTest, NothingReachesASocketClosedOrDestroyedWhileItsOperationsRun) {
    // Closed, and destroyed, while resolving: their resolutions finish before the next one's.
    socket.connect("127.0.0.1", peer.port());
    socket.close();
    auto doomed = std::make_unique<Socket>();
    doomed->connect("127.0.0.1", peer.port());
    doomed.reset();

    // Destroyed by its own data listener while more data and the peer's close are on the way.
    auto owned = std::make_unique<Socket>();
    Probe ownedProbe(*owned);
    // Destroys the socket from inside its own event, so the code that raised it must not touch the
    // object once the listener returns.
    ownedProbe.onDataHook = [&] { owned.reset(); };
    owned->connect("127.0.0.1", peer.port());
    ASSERT_TRUE(clock.runUntil([&] { return !peer.conns.empty() && !ownedProbe.log.empty(); }));
    // A single connection means that the two abandoned sockets above never reached the peer.
    ASSERT_EQ(peer.conns.size(), 1u);
    peer.send(0, "first");
    ASSERT_TRUE(clock.runUntil([&] { return !owned; }));
    peer.send(0, "second");
    peer.close(0);
    clock.runUntil([] { return false; }, 50);
    EXPECT_EQ(ownedProbe.text(), "first");
    EXPECT_EQ(ownedProbe.log, std::vector<std::string>{"connect"});
    EXPECT_TRUE(probe.log.empty());
}
