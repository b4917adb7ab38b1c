#pragma once

#include "platform/core/Lifetime.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "support/HandlerTest.h"
#include "support/UiDriver.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kestoria {
class ViewController;
}

namespace testsupport {

// Records the plain events that name no GameDefine constant ("show", "hide") on the app bus.
class PlainEvents : public platform::Lifetime {
public:
    explicit PlainEvents(std::vector<std::string_view> types);
    [[nodiscard]] const std::vector<std::string>& seen() const { return seen_; }
    void clear() { seen_.clear(); }

private:
    void onEvent(platform::Event& event);

    std::vector<std::string> seen_;
};

// A fresh app on the manual clock whose root container is on a stage, with the packaged skins
// and language table loaded: screens are driven through the UI driver, and the requests they
// send and the events they raise are in timeline(), as for handlers.
class ScreenTest : public HandlerTest {
protected:
    // The packaged skins and language table loaded, and the root container made, before the app.
    ScreenTest();

    // The view controller over `root`, made on first use.
    [[nodiscard]] static kestoria::ViewController& views();

    std::shared_ptr<platform::Stage> stage = std::make_shared<platform::Stage>();
    UiDriver ui{stage, clock};
    std::shared_ptr<platform::Sprite> root;
};

}  // namespace testsupport
