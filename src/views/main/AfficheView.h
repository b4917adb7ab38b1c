#pragma once

#include "platform/core/Value.h"
#include "views/base/BaseView.h"

#include <memory>
#include <string>

namespace kestoria {

// The notice marquee over every layer, a singleton made on first use that outlives the head-up
// displays placing it. It holds the latest notice offered; an empty notice, or one equal to
// the notice held, changes nothing. The skin starts hidden with its text emptied.
class AfficheView : public BaseView {
public:
    AfficheView();

    static const std::shared_ptr<AfficheView>& instance();

    // Offers a notice: a text, or any value read as one.
    void refreshData(const platform::Value& notice);
    // The notice held, empty before the first.
    [[nodiscard]] const std::string& notice() const { return notice_; }

private:
    std::string notice_;
};

}  // namespace kestoria
