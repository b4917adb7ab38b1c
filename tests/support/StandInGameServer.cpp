/*
 * Accepts clients on a loopback socket, keeps a connection object for each of them and gives these
 * objects a shared packet log and the choice of the scripted answer. accept() sets itself up again
 * after each client; refuse() closes the acceptor and a timer opens it again on the same port. A
 * request has to pass through record() before answerFor(), which takes the last logged packet as
 * the one being answered. Handlers that run later check a life token before they touch the server,
 * as they can outlive it.
 */
#include "support/StandInGameServer.h"

#include "support/StandInSocket.h"

#include "support/CommandName.h"
#include "support/ValueText.h"

#include "platform/core/Trace.h"

#include <asio.hpp>

#include <algorithm>
#include <span>
#include <stdexcept>

namespace testsupport {

struct StandInGameServer::Listener {
    explicit Listener(asio::io_context& io) : acceptor(io) {}
    asio::ip::tcp::acceptor acceptor;
};

namespace {

// Fields that carry password digests, masked in the log lines.
constexpr struct {
    std::uint32_t command1;
    std::uint32_t command2;
    std::size_t fields[2];
    // How many entries of `fields` are in use. The login row has 1, so only field 1 is masked and
    // the 0 after it is filler, not field 0.
    std::size_t count;
} SECRET_FIELDS[] = {
    {200, 23, {1, 0}, 1},  // connection login: account, digest, server
    {200, 19, {0, 1}, 2},  // password change: old digest, new digest
    {200, 27, {0, 2}, 2},  // account binding: digest, name, new digest
};

std::string describeFields(std::uint32_t c1, std::uint32_t c2, const platform::Value& fields) {
    // The masking works on a copy: the packet in received_ keeps its real fields for the tests and
    // the rules.
    platform::Value shown = fields.clone();
    for (const auto& s : SECRET_FIELDS) {
        if (s.command1 != c1 || s.command2 != c2) continue;
        for (std::size_t i = 0; i < s.count; ++i) {
            // A packet may carry fewer fields than its command should, so the index is checked
            // first.
            if (s.fields[i] < shown.size()) shown.set(s.fields[i], "<digest>");
        }
    }
    return ValueText::describe(shown);
}

std::string commandText(std::uint32_t c1, std::uint32_t c2, std::uint32_t id) {
    return commandName(c1, c2) + " id=" + std::to_string(id);
}

}  // namespace

// Members are set up in the header's order: script_ is filled before uses_ takes its length from
// it, and scheduler_ is bound before the listener asks for its io_context.
StandInGameServer::StandInGameServer(GameScript script, int port)
    : scheduler_(platform::Scheduler::current()),
      script_(std::move(script)),
      uses_(script_.rules.size(), 0),
      listener_(std::make_unique<Listener>(scheduler_.io())),
      port_(port) {
    // Opens even when the script refuses from the start: this settles the port number, which the
    // later reopening takes again.
    open();
    if (script_.refuseAtStartMs > 0) refuse(script_.refuseAtStartMs);
}

StandInGameServer::~StandInGameServer() {
    // Connections hold a reference to this server, so they go first, while its other members still
    // stand.
    connections_.clear();
    asio::error_code ignored;
    listener_->acceptor.close(ignored);
    if (reopenTask_) scheduler_.cancel(reopenTask_);
}

void StandInGameServer::setScript(GameScript script) {
    script_ = std::move(script);
    // answerFor() uses one index for both lists, so uses_ must stay as long as script_.rules.
    uses_.assign(script_.rules.size(), 0);
}

void StandInGameServer::push(const ScriptPacket& packet) {
    for (auto& c : connections_) {
        // A closed connection can still be in the list until the erase posted by connectionEnded()
        // has run. As that erase waits for a later turn, the list does not shrink under this loop.
        if (c->open()) c->run({ScriptStep{ScriptStep::Kind::Send, packet, 0}});
    }
}

std::size_t StandInGameServer::count(std::uint32_t c1, std::uint32_t c2) const {
    return static_cast<std::size_t>(std::count_if(received_.begin(), received_.end(), [&](const ReceivedPacket& p) { return p.is(c1, c2); }));
}

std::optional<ReceivedPacket> StandInGameServer::last(std::uint32_t c1, std::uint32_t c2) const {
    for (auto it = received_.rbegin(); it != received_.rend(); ++it) {
        if (it->is(c1, c2)) return *it;
    }
    return std::nullopt;
}

int StandInGameServer::openConnections() const {
    return static_cast<int>(std::count_if(connections_.begin(), connections_.end(), [](const auto& c) { return c->open(); }));
}

void StandInGameServer::open() {
    const asio::ip::tcp::endpoint at(asio::ip::make_address("127.0.0.1"), static_cast<unsigned short>(port_));
    try {
        listener_->acceptor.open(at.protocol());
        listener_->acceptor.set_option(asio::socket_base::reuse_address(true));
        listener_->acceptor.bind(at);
        listener_->acceptor.listen();
    } catch (const asio::system_error& e) {
        asio::error_code ignored;
        // An acceptor left open would make the next open() fail, so it is closed before the error
        // goes on to the constructor's caller or to the log line in refuse().
        listener_->acceptor.close(ignored);
        throw std::runtime_error("the stand-in game server cannot listen on 127.0.0.1:" + std::to_string(port_) + ": " + e.what());
    }
    // With port 0 the system picks the number. Keeping it here lets port() tell it and makes a
    // reopening after a refusal bind the same one.
    port_ = listener_->acceptor.local_endpoint().port();
    accept();
}

void StandInGameServer::accept() {
    listener_->acceptor.async_accept([this, token = lifeToken()](const asio::error_code& ec, asio::ip::tcp::socket socket) {
        if (token.expired() || ec) return;  // destroyed, or the listener was closed to refuse
        const int number = ++accepted_;
        log("#" + std::to_string(number) + " connected");
        auto& c = connections_.emplace_back(std::make_unique<StandInConnection>(*this, number, std::make_unique<StandInSocket>(std::move(socket))));
        // async_accept never runs its handler inside the call, so connections_ cannot grow here
        // and `c` is still valid for start().
        accept();
        c->start(script_.onConnect.steps);
    });
}

// Overlapping refusals do not add up; the latest end counts. After refuse(500) at 1000 the end is
// 1500: a refuse(200) at 1100 would end at 1300 and is ignored, while a refuse(600) at 1100 moves
// the end to 1700.
void StandInGameServer::refuse(int ms) {
    const double end = scheduler_.elapsedMs() + static_cast<double>(std::max(ms, 0));
    if (refusing_ && end <= refuseEnd_) return;
    if (!refusing_) {
        asio::error_code ignored;
        listener_->acceptor.close(ignored);
        refusing_ = true;
    }
    refuseEnd_ = end;
    // The earlier timer would open the listener before the new end.
    if (reopenTask_) scheduler_.cancel(reopenTask_);
    log("refuses connections for " + std::to_string(ms) + " ms");
    reopenTask_ = scheduler_.callAfter(ms, [this, token = lifeToken()] {
        if (token.expired()) return;
        reopenTask_ = 0;
        refusing_ = false;
        try {
            open();
            log("accepts connections again");
        } catch (const std::runtime_error& e) {
            log(e.what());
        }
    });
}

void StandInGameServer::record(const ReceivedPacket& packet) {
    received_.push_back(packet);
    log("#" + std::to_string(packet.connection) + " <- " + commandText(packet.command1, packet.command2, packet.commandId) +
        " " + describeFields(packet.command1, packet.command2, packet.fields));
}

std::optional<std::vector<ScriptStep>> StandInGameServer::answerFor(const ReceivedPacket& packet) {
    // record() has logged the packet itself last.
    const std::span<const ReceivedPacket> earlier(received_.data(), received_.empty() ? 0 : received_.size() - 1);
    // The first rule that matches and has uses left wins, so order in the script matters. With a
    // rule of maxUses 1 before an unlimited one (negative maxUses) for the same command, the first
    // request gets the former's steps and later ones the latter's. The steps are returned as a
    // copy, so a setScript() afterwards does not change them.
    for (std::size_t i = 0; i < script_.rules.size(); ++i) {
        const auto& rule = script_.rules[i];
        if (rule.maxUses >= 0 && uses_[i] >= rule.maxUses) continue;
        if (!rule.matches(packet, earlier)) continue;
        ++uses_[i];
        return rule.steps;
    }
    log("#" + std::to_string(packet.connection) + "    no rule answers " + commandName(packet.command1, packet.command2));
    return std::nullopt;
}

void StandInGameServer::connectionEnded() {
    ++traffic_;
    // Closed connections go on a later turn, never inside their own handlers.
    scheduler_.post([this, token = lifeToken()] {
        if (token.expired()) return;
        // Takes out all that are closed by now; when several ended in one turn, the later posts
        // find nothing left.
        std::erase_if(connections_, [](const auto& c) { return !c->open(); });
    });
}

void StandInGameServer::log(const std::string& line) const {
    if (sink_) {
        sink_(line);
    } else {
        platform::Trace::write("standin " + line);
    }
}

void StandInGameServer::logSent(int connection, const ScriptPacket& packet, const ReceivedPacket* answering,
                                double nowMs) const {
    // The packet's own id comes first, then the id of the request it answers; a push without an id
    // is logged as id=0.
    const std::uint32_t id = packet.commandId.value_or(answering ? answering->commandId : 0);
    std::string line = "#" + std::to_string(connection) + " -> " + commandText(packet.command1, packet.command2, id) +
                       " " + ValueText::describe(PacketForge::values(packet, nowMs));
    if (packet.flip) line += " bit " + std::to_string(packet.flip->bit) + " of byte " + std::to_string(packet.flip->offset) + " flipped";
    if (packet.length) line += " length " + std::to_string(*packet.length);
    for (const auto& f : packet.fields) {
        if (f.code) {
            line += " (forced codes)";
            break;
        }
    }
    return log(line);
}

}  // namespace testsupport
