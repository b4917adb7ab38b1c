#pragma once

#include "platform/core/Lifetime.h"
#include "platform/events/EventDispatcher.h"
#include "platform/events/HttpStatusEvent.h"
#include "platform/events/IOErrorEvent.h"
#include "platform/net/CurlTransfer.h"
#include "platform/time/Scheduler.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// A web GET of a text, with the original loader's notices, raised on the loop thread after load():
//   a response: HTTP_STATUS, then COMPLETE (data()) for a 2xx status, IO_ERROR for any other;
//   no response: IO_ERROR, or SECURITY_ERROR when TLS failed; none within TIMEOUT_MS of the
//   scheduler's clock: IO_ERROR. The transfer runs on a worker thread (CurlTransfer) that posts
//   its outcome back through asio, so the loop never blocks. A request destroyed, closed or
//   loaded again hears nothing more of the earlier load.
class WebRequest : public EventDispatcher, public Lifetime {
public:
    static constexpr std::string_view COMPLETE = Event::COMPLETE;
    static constexpr std::string_view HTTP_STATUS = HttpStatusEvent::HTTP_STATUS;
    static constexpr std::string_view IO_ERROR = IOErrorEvent::IO_ERROR;
    static constexpr std::string_view SECURITY_ERROR = IOErrorEvent::SECURITY_ERROR;
    static constexpr int TIMEOUT_MS = 30000;

    // A new request already loading `url`.
    static std::unique_ptr<WebRequest> get(const std::string& url);

    WebRequest() = default;
    ~WebRequest() override;

    // Starts a GET of `url`, ending any unfinished earlier one without notice.
    void load(const std::string& url);
    // Ends an unfinished load without notice.
    void close();
    // The body of the last completed load.
    [[nodiscard]] const std::string& data() const { return data_; }
    // Loads of all requests whose outcome has not been delivered yet, for tests that wait until
    // the app is idle.
    [[nodiscard]] static int pending() { return CurlTransfer::live(); }

private:
    void finish(CurlTransfer::Outcome outcome);
    void timeOut();
    void stop();

    std::unique_ptr<CurlTransfer> transfer_;
    Scheduler* scheduler_ = nullptr;
    std::optional<Scheduler::TaskId> timeout_;
    std::uint64_t loads_ = 0;  // changes with every load() and close()
    std::string data_;
};

}  // namespace platform
