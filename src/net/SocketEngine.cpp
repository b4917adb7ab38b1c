/*
 * Joins the socket to the game's listeners in both directions. Sends go through PackageWriter and
 * end in SendBinary(). Received bytes are appended to one buffer, offered whole to the binary
 * listeners, then cut into packets and delivered one by one. Listeners may close, reconnect or
 * receive more data while they run, so cutting_ keeps a second cutting loop from starting and
 * bufferGeneration_ tells the running loop that its buffer was emptied.
 */
#include "net/SocketEngine.h"

#include "net/PackageCutter.h"
#include "net/PackageWriter.h"
#include "net/SocketEngineBinaryEvent.h"
#include "net/SocketEnginePackageEvent.h"
#include "platform/core/Trace.h"
#include "platform/events/IOErrorEvent.h"
#include "platform/net/SocketDataEvent.h"
#include "platform/time/Scheduler.h"

#include <array>
#include <exception>
#include <span>

namespace kestoria {

using platform::Event;
using platform::Socket;

SocketEngine::SocketEngine(std::unique_ptr<Socket> socket) : socket_(std::move(socket)) {
    // A null argument is replaced, so the other methods use socket_ without a check.
    if (!socket_) socket_ = std::make_unique<Socket>();
    socket_->addEventListener(Socket::CONNECT, this, &SocketEngine::onSocketConnect);
    socket_->addEventListener(Socket::CLOSE, this, &SocketEngine::onSocketClose);
    socket_->addEventListener(Socket::SOCKET_DATA, this, &SocketEngine::onSocketData);
    socket_->addEventListener(Socket::IO_ERROR, this, &SocketEngine::onSocketError);
}

SocketEngine::~SocketEngine() = default;

bool SocketEngine::isEngineEvent(std::string_view type) {
    static constexpr std::array types{CONNECT, DISCONNECT, RECEIVEBINARY, RECEIVEPACKAGE, IO_ERROR};
    for (std::string_view t : types) {
        if (t == type) return true;
    }
    return false;
}

bool SocketEngine::Connected() const { return socket_->connected(); }

bool SocketEngine::Connecting() const { return socket_->connecting(); }

void SocketEngine::Connect(const std::string& host, int port) {
    socket_->connect(host, port);
}

void SocketEngine::Disconnect() {
    if (socket_->connected()) socket_->close();
    // Emptied even when the socket was not connected; the new generation also stops a cutting loop
    // whose listener called this.
    clearBuffer();
}

void SocketEngine::SendBinary(const std::vector<std::uint8_t>& bytes) {
    if (!socket_->connected()) return;
    // Counts bytes handed to the socket, whether or not they have left it yet.
    bytesSent_ += bytes.size();
    socket_->writeBytes(bytes);
    socket_->flush();
}

void SocketEngine::SendPackage1(const SocketEnginePackage& package) {
    // SendBinary() checks this too; here it saves building a packet that would not be sent.
    if (!socket_->connected()) return;
    const double now = platform::Scheduler::current().wallClockMs();
    SendBinary(PackageWriter(CRC).write(package, PackageCode, PackageVersion, now));
}

void SocketEngine::SendPackage2(std::uint32_t command1, std::uint32_t command2, std::uint32_t commandId,
                                const platform::Value& fields) {
    // SendTimeStamp stays 0, so the writer stamps this as a new packet and not as an answer.
    SocketEnginePackage package;
    package.Command1 = command1;
    package.Command2 = command2;
    package.CommandId = commandId;
    package.Fields = fields;
    SendPackage1(package);
}

void SocketEngine::onSocketConnect() {
    clearBuffer();
    dispatchEvent(Event(CONNECT));
}

void SocketEngine::onSocketClose() {
    // Emptied before the event: a listener may reconnect at once, and clearing afterwards could
    // discard bytes of the new connection.
    clearBuffer();
    dispatchEvent(Event(DISCONNECT));
}

void SocketEngine::onSocketError(platform::IOErrorEvent& event) {
    platform::Trace::write(event.text);
    dispatchEvent(Event(IO_ERROR));
}

void SocketEngine::onSocketData(platform::SocketDataEvent& event) {
    buffer_.append(event.bytes);
    // Bytes that arrive while a listener of the cutting loop runs wait for that loop.
    if (cutting_) return;
    // The vector holds no consumed bytes here, because each cutting run ends with the buffer
    // compacted or cleared. Bytes left from earlier reads are therefore handed over again along
    // with the new ones.
    if (hasEventListener(RECEIVEBINARY)) dispatchEvent(SocketEngineBinaryEvent(RECEIVEBINARY, buffer_.bytes()));
    if (hasEventListener(RECEIVEPACKAGE) && buffer_.size() > 4) cutPackages();
    // What is left after cutting is at most the start of one packet; more than the largest one
    // can never be cut.
    if (buffer_.size() > limits_.maxLength) dropLink("receive buffer past the largest packet");
}

void SocketEngine::cutPackages() {
    // Resets the flag on every way out, early returns and exceptions included; left set, it would
    // stop all later cutting.
    struct Cutting {
        bool& flag;
        explicit Cutting(bool& f) : flag(f) { flag = true; }
        ~Cutting() { flag = false; }
    } cutting(cutting_);

    // Packets are consumed by moving an offset; the buffer is shortened once, at the end.
    const std::uint64_t generation = bufferGeneration_;
    const PackageCutter cutter(CRC, limits_);
    while (buffer_.findMagic(PackageCode)) {
        auto cut = cutter.cut(buffer_.unconsumed());
        if (cut.outcome == PackageCutter::Outcome::Wait) break;
        if (cut.outcome == PackageCutter::Outcome::Fail) {
            dropLink(cut.trace);
            return;
        }
        // Consumed before delivery, so partReceived() does not count the packet its listener is
        // handling, and the next findMagic() searches afresh, including bytes appended meanwhile.
        buffer_.consume(cut.length);
        if (cut.outcome == PackageCutter::Outcome::Deliver) {
            deliver(std::move(cut.package));
            // A listener that closed or reconnected emptied the buffer: nothing is left to cut.
            if (bufferGeneration_ != generation) return;
        }
    }
    buffer_.compact();
}

void SocketEngine::deliver(SocketEnginePackage package) {
    // Nothing thrown by a listener may leave here, or the cutting loop would end with packets
    // still waiting.
    try {
        dispatchEvent(SocketEnginePackageEvent(RECEIVEPACKAGE, std::move(package)));
    } catch (const std::exception& e) {
        platform::Trace::write(std::string("packet handler failed: ") + e.what());
    } catch (...) {
        platform::Trace::write("packet handler failed");
    }
}

void SocketEngine::dropLink(const std::string& trace) {
    platform::Trace::write(trace);
    // Read before Disconnect(), after which the socket no longer counts as connected. Without a
    // connection there is no loss to report.
    const bool wasConnected = socket_->connected();
    Disconnect();
    if (!wasConnected) return;
    closingOnFailedCheck_ = true;
    // Resets the flag even if a DISCONNECT listener throws, so a later close by the server is not
    // taken for a failed check.
    struct Cleared {
        bool& flag;
        ~Cleared() { flag = false; }
    } cleared{closingOnFailedCheck_};
    dispatchEvent(Event(DISCONNECT));
}

void SocketEngine::clearBuffer() {
    buffer_.clear();
    // Counted even when the buffer was already empty. The size could not show the cutting loop
    // that a listener reconnected and new bytes came in; the number does.
    ++bufferGeneration_;
}

}  // namespace kestoria
