#pragma once

#include "platform/geom/Rectangle.h"

#include <functional>
#include <memory>
#include <string>

namespace platform {

// The native web view over the stage, in a viewport in stage coordinates. The desktop has
// none, so a page loaded into it opens in the system browser (Browser::open, http and https
// only), once per load; the viewport stays empty. The view keeps the address it was last asked
// to show and whether it is attached. A page the browser cannot open (it cannot be started, or
// it exits with a failure) calls the failure handler, on the loop, unless the view was disposed.
//   detached <--attach()/detach()--> attached;  either --dispose()--> disposed (for good)
class NativeWebView {
public:
    void loadURL(const std::string& url);
    [[nodiscard]] const std::string& location() const { return location_; }
    void setFailureHandler(std::function<void()> handler);

    [[nodiscard]] Rectangle viewPort() const { return viewPort_; }
    void setViewPort(const Rectangle& stageRect) { viewPort_ = stageRect; }

    void attach();
    void detach() { attached_ = false; }
    [[nodiscard]] bool attached() const { return attached_; }
    // Detached for good: later calls change nothing.
    void dispose();
    [[nodiscard]] bool disposed() const { return disposed_; }

private:
    std::string location_;
    // Shared with the browser's exit watch, which holds it weakly.
    std::shared_ptr<std::function<void()>> onFailure_;
    Rectangle viewPort_;
    bool attached_ = false;
    bool disposed_ = false;
};

}  // namespace platform
