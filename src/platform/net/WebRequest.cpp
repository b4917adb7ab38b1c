/*
 * Runs one HTTP GET at a time and turns its outcome into events. load() starts a CurlTransfer and
 * a timeout task; finish() ends both when the transfer reports, timeOut() when the clock runs out
 * first. Both callbacks carry the number of the load that made them and do nothing once loads_ has
 * moved on.
 */
#include "platform/net/WebRequest.h"

namespace platform {

std::unique_ptr<WebRequest> WebRequest::get(const std::string& url) {
    auto request = std::make_unique<WebRequest>();
    request->load(url);
    return request;
}

WebRequest::~WebRequest() {
    // The timeout task checks the token, so the scheduler (possibly gone) is not touched here.
    transfer_.reset();
}

void WebRequest::load(const std::string& url) {
    stop();
    const std::uint64_t load = ++loads_;
    scheduler_ = &Scheduler::current();
    transfer_ = std::make_unique<CurlTransfer>(scheduler_->io(), url, [this, load](CurlTransfer::Outcome outcome) {
        if (load == loads_) finish(std::move(outcome));
    });
    timeout_ = scheduler_->callAfter(TIMEOUT_MS, [this, load, token = lifeToken()] {
        if (!token.expired() && load == loads_) timeOut();
    });
}

void WebRequest::close() {
    stop();
    // A listener of HTTP_STATUS may call close(); the new number keeps finish() from going on to
    // COMPLETE or IO_ERROR.
    ++loads_;
}

void WebRequest::stop() {
    transfer_.reset();
    if (timeout_) scheduler_->cancel(*timeout_);
    timeout_.reset();
}

void WebRequest::finish(CurlTransfer::Outcome outcome) {
    // Clearing up before the events lets a listener call load() without its new transfer and
    // timeout being torn down here.
    stop();
    const std::uint64_t load = loads_;
    const auto token = lifeToken();
    switch (outcome.kind) {
        case CurlTransfer::Outcome::Kind::Response: {
            dispatchEvent(HttpStatusEvent(HTTP_STATUS, outcome.status));
            if (token.expired() || load != loads_) return;  // a listener ended or replaced this load
            // A 204 raises COMPLETE; a 404 raises IO_ERROR and leaves data_ as the last completed
            // load set it.
            if (outcome.status >= 200 && outcome.status < 300) {
                data_ = std::move(outcome.body);
                dispatchEvent(Event(COMPLETE));
            } else {
                dispatchEvent(IOErrorEvent(IO_ERROR, "HTTP status " + std::to_string(outcome.status)));
            }
            break;
        }
        case CurlTransfer::Outcome::Kind::SecurityError:
            dispatchEvent(IOErrorEvent(SECURITY_ERROR, outcome.error));
            break;
        case CurlTransfer::Outcome::Kind::IoError:
            dispatchEvent(IOErrorEvent(IO_ERROR, outcome.error));
            break;
    }
}

void WebRequest::timeOut() {
    // This task is the one running, so its id is forgotten rather than cancelled.
    timeout_.reset();
    transfer_.reset();
    dispatchEvent(IOErrorEvent(IO_ERROR, "the request timed out"));
}

}  // namespace platform
