#include "utils/HTTPLoader.h"

namespace kestoria {

HTTPLoader::HTTPLoader() {
    urlLoader_.addEventListener(platform::WebRequest::COMPLETE, this, &HTTPLoader::onComplete);
}

void HTTPLoader::onComplete() {
    if (!completeFun) return;
    // Copies, so that a callback that replaces completeFun or drops this loader ends safely.
    const auto callback = completeFun;
    const std::string text = urlLoader_.data();
    callback(text);
}

}  // namespace kestoria
