#pragma once

#include "views/base/BaseScreenView.h"

#include <optional>
#include <string>

namespace kestoria {

// The system window: a tabbed window on the account, support and forum tabs, opened on the
// given one; the address, when given, is the one its support page opens.
class SystemView : public BaseScreenView {
public:
    explicit SystemView(int tab = 0, std::optional<std::string> url = std::nullopt);
    ~SystemView() override;

    [[nodiscard]] const std::optional<std::string>& url() const { return url_; }

private:
    std::optional<std::string> url_;
};

}  // namespace kestoria
