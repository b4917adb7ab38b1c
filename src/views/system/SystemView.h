#pragma once

#include "platform/time/Scheduler.h"
#include "views/base/BaseScreenView.h"

#include <optional>
#include <string>

namespace kestoria {

// The system window: the Account, Support and Forum tabs (features 0801, 0802, 0803), opened
// on the given one; the ticket page, when given, is the one its Support tab opens. Leaving the
// Support tab takes effect a second after the tab is chosen; a change still pending when the
// window closes or is destroyed is dropped.
class SystemView : public BaseScreenView {
public:
    static constexpr int SUPPORT_LEAVE_DELAY_MS = 1000;

    explicit SystemView(int tab = 0, std::optional<std::string> url = std::nullopt);
    ~SystemView() override;

    void setViewByIndex(int index) override;
    [[nodiscard]] bool changePending() const { return pending_.has_value(); }
    void destroy() override;

private:
    void dropPending();

    std::optional<platform::Scheduler::TaskId> pending_;
};

}  // namespace kestoria
