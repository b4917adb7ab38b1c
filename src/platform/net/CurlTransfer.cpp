/*
 * The constructor prepares the curl handles on the loop thread, then the worker alone drives them,
 * gathers the body and builds the Outcome before posting it back. Two flags stop this path: abort_
 * ends a worker still running, and `cancelled` silences an outcome already posted. The destructor
 * sets both and joins the worker before it frees the handles.
 */
#include "platform/net/CurlTransfer.h"

#include <asio.hpp>
#include <curl/curl.h>

#include <algorithm>
#include <array>
#include <mutex>
#include <string>

namespace platform {

namespace {

// Failures of TLS, reported as security errors; every other failure is an input/output error.
constexpr std::array SECURITY_FAILURES = {
    CURLE_SSL_CONNECT_ERROR,   CURLE_PEER_FAILED_VERIFICATION, CURLE_SSL_CERTPROBLEM,
    CURLE_SSL_CIPHER,          CURLE_SSL_CACERT_BADFILE,       CURLE_SSL_ENGINE_NOTFOUND,
    CURLE_SSL_ENGINE_SETFAILED, CURLE_SSL_ENGINE_INITFAILED,   CURLE_SSL_SHUTDOWN_FAILED,
    CURLE_SSL_CRL_BADFILE,     CURLE_SSL_ISSUER_ERROR,         CURLE_SSL_PINNEDPUBKEYNOTMATCH,
    CURLE_SSL_INVALIDCERTSTATUS, CURLE_SSL_CLIENTCERT,         CURLE_USE_SSL_FAILED,
};

void initialiseCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// A plain int, which is enough only while transfers are made and destroyed on one thread.
int liveTransfers = 0;

}  // namespace

int CurlTransfer::live() { return liveTransfers; }

std::size_t CurlTransfer::appendBody(char* data, std::size_t size, std::size_t count, void* transfer) {
    auto& self = *static_cast<CurlTransfer*>(transfer);
    const std::size_t bytes = size * count;
    // body_ never grows past the limit, so the subtraction cannot wrap. With 4194000 of the
    // 4194304 bytes held, a block of 304 is accepted and one of 305 refused.
    if (bytes > MAX_BODY_BYTES - self.body_.size()) {
        self.bodyTooLarge_ = true;
        return 0;  // fewer bytes than given: curl ends the transfer with a write error
    }
    self.body_.append(data, bytes);
    return bytes;
}

CurlTransfer::CurlTransfer(asio::io_context& io, const std::string& url, Done done)
    : errorBuffer_(CURL_ERROR_SIZE, '\0'), handover_(std::make_shared<Handover>()) {
    handover_->done = std::move(done);
    ++liveTransfers;
    initialiseCurlOnce();
    easy_ = curl_easy_init();
    multi_ = curl_multi_init();
    curl_easy_setopt(easy_, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy_, CURLOPT_HTTPGET, 1L);
    // Keeps libcurl from using signals, which affect the whole process and do not mix with worker
    // threads.
    curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, MAX_REDIRECTS);
    curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &appendBody);
    curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
    // Catches a length the server declares; appendBody() catches a body that outgrows the limit
    // without declaring it.
    curl_easy_setopt(easy_, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(MAX_BODY_BYTES));
    // libcurl writes into this storage during the transfer, so the string must not be resized
    // while the handle lives.
    curl_easy_setopt(easy_, CURLOPT_ERRORBUFFER, errorBuffer_.data());
    curl_multi_add_handle(multi_, easy_);

    // The work guard keeps the loop waiting for the outcome instead of finding nothing to do.
    worker_ = std::thread([this, &io, guard = asio::make_work_guard(io), handover = handover_]() mutable {
        int running = 1;
        CURLMcode result = CURLM_OK;
        while (!abort_) {
            result = curl_multi_perform(multi_, &running);
            if (result != CURLM_OK || running == 0) break;
            // Sleeps until there is socket activity, a wakeup or 1000 ms have passed.
            result = curl_multi_poll(multi_, nullptr, 0, 1000, nullptr);
            if (result != CURLM_OK) break;
        }
        if (abort_) return;
        // outcome() is evaluated here on the worker, so the posted handler carries a finished
        // value and does not touch the transfer, which may be gone by then.
        asio::post(io, [guard = std::move(guard), handover = std::move(handover),
                        out = outcome(result)]() mutable {
            // `cancelled` is read and written on the loop thread, so it needs no lock. The
            // handler's share of the handover keeps `done` alive even if the callback destroys the
            // transfer.
            if (!handover->cancelled) handover->done(std::move(out));
        });
    });
}

CurlTransfer::~CurlTransfer() {
    --liveTransfers;
    handover_->cancelled = true;
    // Set before the wakeup, or the worker could wake, see no abort and go back to waiting.
    abort_ = true;
    curl_multi_wakeup(multi_);
    worker_.join();
    curl_multi_remove_handle(multi_, easy_);
    curl_easy_cleanup(easy_);
    curl_multi_cleanup(multi_);
}

CurlTransfer::Outcome CurlTransfer::outcome(int multiResult) {
    Outcome out;
    // Stands if curl reports no finished transfer, and ends up as an IoError.
    CURLcode code = CURLE_FAILED_INIT;
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi_, &left)) {
        if (msg->msg == CURLMSG_DONE) code = msg->data.result;
    }
    if (multiResult != CURLM_OK) {
        out.error = curl_multi_strerror(static_cast<CURLMcode>(multiResult));
        return out;
    }
    // An HTTP error status is still a completed transfer: a 404 arrives as a Response with status
    // 404.
    if (code == CURLE_OK) {
        long status = 0;
        curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
        out.kind = Outcome::Kind::Response;
        out.status = static_cast<int>(status);
        out.body = std::move(body_);
        return out;
    }
    // Tested before the general case, since a refusal by appendBody() would otherwise show as a
    // mere write error.
    if (bodyTooLarge_ || code == CURLE_FILESIZE_EXCEEDED) {
        out.error = "the reply is larger than " + std::to_string(MAX_BODY_BYTES) + " bytes";
        return out;
    }
    const bool security = std::find(SECURITY_FAILURES.begin(), SECURITY_FAILURES.end(), code) != SECURITY_FAILURES.end();
    out.kind = security ? Outcome::Kind::SecurityError : Outcome::Kind::IoError;
    out.error = errorBuffer_.c_str();
    // libcurl does not fill the buffer for every failure, so the generic text for the code steps
    // in.
    if (out.error.empty()) out.error = curl_easy_strerror(code);
    return out;
}

}  // namespace platform
