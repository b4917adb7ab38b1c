#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace asio {
class io_context;
}

namespace platform {

// One HTTP GET (http and https only, redirects followed up to MAX_REDIRECTS) run by libcurl on a
// worker thread of its own. A body of more than MAX_BODY_BYTES (declared or received) aborts the
// transfer, which then ends as an input/output error: no reply the app reads comes near it, and
// a server cannot make the client hold more. The worker waits in curl_multi_poll, so destruction wakes it at once
// and joins it; the outcome is posted to the io_context and handed to `done` on the loop thread,
// never after destruction. A transfer must end before its io_context does.
class CurlTransfer {
public:
    static constexpr long MAX_REDIRECTS = 5;
    static constexpr std::size_t MAX_BODY_BYTES = std::size_t{4} << 20;

    struct Outcome {
        enum class Kind { Response, IoError, SecurityError };
        Kind kind = Kind::IoError;
        int status = 0;    // Response: the final HTTP status
        std::string body;  // Response: the body as received
        std::string error; // otherwise: what went wrong
    };
    using Done = std::function<void(Outcome)>;

    CurlTransfer(asio::io_context& io, const std::string& url, Done done);
    ~CurlTransfer();
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;

    // Transfers made and not yet destroyed (made and destroyed on the loop thread).
    [[nodiscard]] static int live();

private:
    // Loop-thread state shared with the posted outcome: whether it is still wanted.
    struct Handover {
        Done done;
        bool cancelled = false;
    };

    Outcome outcome(int multiResult);
    static std::size_t appendBody(char* data, std::size_t size, std::size_t count, void* transfer);

    void* easy_ = nullptr;
    void* multi_ = nullptr;
    std::string body_;
    bool bodyTooLarge_ = false;  // written and read on the worker thread
    std::string errorBuffer_;
    std::atomic<bool> abort_{false};
    std::shared_ptr<Handover> handover_;
    std::thread worker_;
};

}  // namespace platform
