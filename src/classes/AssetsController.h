#pragma once

#include "platform/core/Lifetime.h"
#include "platform/io/TextFileLoader.h"

#include <deque>
#include <functional>
#include <memory>
#include <string>

namespace kestoria {

// The start-up loading queue: packaged text files loaded strictly first in, first out, one at a
// time, each callback run before the next load starts (a load queued from inside a callback
// waits its turn). A file that cannot be read stops the queue and goes to the failure handler,
// since start-up cannot go on without its files.
class AssetsController : public platform::Lifetime {
public:
    using Completion = std::function<void(const std::string& text)>;
    using Failure = std::function<void(const std::string& url, const std::string& reason)>;

    // Made on first use; a second construction throws "Single Instance Error!".
    static AssetsController& Instance();
    AssetsController();
    ~AssetsController();
    AssetsController(const AssetsController&) = delete;
    AssetsController& operator=(const AssetsController&) = delete;

    // Queues a load of a packaged file ("assets/lan/EN.xml"); an empty callback is skipped.
    void addLoaderURL(const std::string& url, Completion callback);
    void setFailureHandler(Failure handler) { failure_ = std::move(handler); }

    [[nodiscard]] bool loading() const { return running_; }
    [[nodiscard]] std::size_t pending() const { return queue_.size(); }

private:
    struct Entry {
        std::string url;
        Completion callback;
    };

    void startNext();
    void onComplete();
    void onError(platform::IOErrorEvent& e);

    std::deque<Entry> queue_;
    Entry current_;
    bool running_ = false;
    std::unique_ptr<platform::TextFileLoader> loader_;  // made on first use, then reused
    Failure failure_;
};

}  // namespace kestoria
