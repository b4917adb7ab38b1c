#pragma once

#include "views/base/BaseView.h"

#include <memory>

namespace kestoria {

class WebView;

// The Forum tab: the game's forum (the configuration item BBS_URL) in a web view, attached
// each time the tab is shown and detached whenever it leaves the stage.
class ForumView : public BaseView {
public:
    ForumView();
    ~ForumView() override;

    void callData() override;
    [[nodiscard]] const std::shared_ptr<WebView>& webView() const { return webView_; }
    void destroy() override;

private:
    void onRemovedFromStage();

    std::shared_ptr<WebView> webView_;
};

}  // namespace kestoria
