/*
 * Works through a queue of packaged text files with one reused loader. Adding an entry starts the
 * loader only when it is idle; after that each completion runs the entry's callback and starts the
 * next, until the queue is empty or a read fails. running_ stays true while a callback runs, so a
 * load added there is only queued.
 */
#include "classes/AssetsController.h"

#include "platform/core/SingletonSlot.h"
#include "platform/core/Trace.h"

#include <stdexcept>

namespace kestoria {

namespace {

// The one that is constructed; the slot holds it when Instance() made it.
AssetsController* current = nullptr;

// Packaged paths are written from the top of the package ("assets/lan/EN.xml"); the loader
// reads them from the assets folder itself.
std::string withinAssets(const std::string& url) {
    const std::string prefix = "assets/";
    // Searching back from position 0 matches only at the start: "assets/lan/EN.xml" becomes
    // "lan/EN.xml", and "lan/EN.xml" stays as it is.
    return url.rfind(prefix, 0) == 0 ? url.substr(prefix.size()) : url;
}

}  // namespace

AssetsController& AssetsController::Instance() {
    static platform::SingletonSlot<AssetsController> slot;
    // An instance constructed directly is returned before the slot is asked to make one.
    return current ? *current : slot.get([] { return std::make_unique<AssetsController>(); });
}

AssetsController::AssetsController() {
    if (current) throw std::logic_error("Single Instance Error!");
    current = this;
}

AssetsController::~AssetsController() {
    if (current == this) current = nullptr;
}

void AssetsController::addLoaderURL(const std::string& url, Completion callback) {
    queue_.push_back(Entry{url, std::move(callback)});
    if (!running_) startNext();
}

void AssetsController::startNext() {
    if (queue_.empty()) {
        running_ = false;
        return;
    }
    current_ = std::move(queue_.front());
    queue_.pop_front();
    running_ = true;
    if (!loader_) {
        loader_ = std::make_unique<platform::TextFileLoader>();
        loader_->addEventListener(platform::TextFileLoader::COMPLETE, this, &AssetsController::onComplete);
        loader_->addEventListener(platform::TextFileLoader::IO_ERROR, this, &AssetsController::onError);
    }
    loader_->load(withinAssets(current_.url));
}

void AssetsController::onComplete() {
    const Entry done = std::move(current_);
    const std::string text = loader_->data();
    if (done.callback) done.callback(text);
    startNext();
}

void AssetsController::onError(platform::IOErrorEvent& e) {
    platform::Trace::write("cannot load " + current_.url + ": " + e.text);
    // The failed entry's callback is never run, and the waiting entries are dropped with theirs
    // before the handler is told.
    running_ = false;
    queue_.clear();
    if (failure_) failure_(current_.url, e.text);
}

}  // namespace kestoria
