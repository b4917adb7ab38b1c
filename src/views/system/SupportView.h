#pragma once

#include "views/base/BaseView.h"

#include <memory>
#include <optional>
#include <string>

namespace kestoria {

class WebView;

// The Support tab: the support-ticket service in a web view. Made on the page in URL (read once
// and cleared), else on the submit page. While it is on the stage its web view is attached and
// the ticket poller rests (isRun); off the stage it is detached and the poller resumes.
class SupportView : public BaseView {
public:
    // The ticket page the next Support tab made opens; null for the submit page.
    static std::optional<std::string> URL;

    SupportView();
    ~SupportView() override;

    [[nodiscard]] const std::shared_ptr<WebView>& webView() const { return webView_; }
    void destroy() override;

private:
    void onAddedToStage();
    void onRemovedFromStage();

    std::shared_ptr<WebView> webView_;
};

}  // namespace kestoria
