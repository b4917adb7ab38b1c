#pragma once

#include "platform/core/Value.h"
#include "views/component/BaseComponet.h"

#include <array>
#include <memory>
#include <string_view>

namespace kestoria {

class TextButton;

// The war command panel of the gold-mine war map over its `eventMc`: four commands, each with
// the uses left in its button's `numTxt`. A press of an enabled command remembers its type,
// starts the waiting for a target mine and reports the type (SliverEvent) on the panel; the map
// answers it and, once a target mine is tapped, has it sent (sendEvent), which ends the waiting.
class CommandView final : public BaseComponet {
public:
    static constexpr int COMMANDS = 4;

    explicit CommandView(std::shared_ptr<platform::Sprite> skin);
    ~CommandView() override;

    // Rows [type, uses left] of the war state: a type's button is enabled while uses are left.
    // Rows of other types are skipped; buttons without a row keep their state.
    void showData(const platform::Value& rows);
    // 302/15 [eventType, mine], and the waiting ends.
    void sendEvent(int mine);

    bool isEvent = false;
    int eventType = -1;

    // The button of type 1 to 4, or null.
    [[nodiscard]] TextButton* button(int type) const;

    void destroy() override;

private:
    // Takes command type 1 to 4 as the one waiting for its mine and tells the map.
    void choose(int type);

    std::array<std::unique_ptr<TextButton>, COMMANDS> buttons_;
};

}  // namespace kestoria
