#pragma once

#include "platform/core/Lifetime.h"
#include "platform/net/WebRequest.h"

#include <functional>
#include <string>

namespace kestoria {

// A reusable web GET of a text that reports completion only: completeFun gets the body of a
// successful load; an error status, a failed connection or a timeout calls nothing. Destroying
// the loader ends its load unheard. The caller sets completeFun, then loads through urlLoader().
class HTTPLoader : public platform::Lifetime {
public:
    HTTPLoader();
    HTTPLoader(const HTTPLoader&) = delete;
    HTTPLoader& operator=(const HTTPLoader&) = delete;

    [[nodiscard]] platform::WebRequest& urlLoader() { return urlLoader_; }

    std::function<void(const std::string&)> completeFun;

private:
    void onComplete();

    platform::WebRequest urlLoader_;
};

}  // namespace kestoria
