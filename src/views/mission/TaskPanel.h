#pragma once

#include "platform/core/Value.h"
#include "platform/display/Sprite.h"
#include "views/mission/TaskRowParts.h"

#include <memory>
#include <span>
#include <string_view>
#include <utility>

namespace kestoria {

class SmallIconSeat;
class TaskInfo;

// The full panel of an open quest row, on its own skin: the short row's parts, the static
// captions, the star bar, the objective and the first reward's icon; each kind adds its own
// texts in drawDetails(). It draws the record it is given every time its row opens or closes.
class TaskPanel : public platform::Sprite {
public:
    using Caption = std::pair<std::string_view, std::string_view>;  // child, language id

    ~TaskPanel() override;

    void showTask(std::shared_ptr<TaskInfo> task);
    void destroy();

protected:
    TaskPanel(const TaskRowParts::Kind& kind, std::string_view skinClass, std::span<const Caption> captions);

    virtual void drawDetails(const TaskInfo& task) = 0;
    [[nodiscard]] const TaskRowParts& parts() const { return *parts_; }
    [[nodiscard]] SmallIconSeat* rewardSeat() const { return rewards_.get(); }
    [[nodiscard]] SmallIconSeat* bookSeat() const { return book_.get(); }
    // A book's name in its rarity's colour, the name escaped.
    [[nodiscard]] static std::string bookName(const platform::Value& rewardRow);
    [[nodiscard]] static bool isBook(const platform::Value& rewardRow);

private:
    std::shared_ptr<platform::Sprite> skin_;
    std::unique_ptr<TaskRowParts> parts_;
    std::unique_ptr<SmallIconSeat> rewards_;
    std::unique_ptr<SmallIconSeat> book_;
};

}  // namespace kestoria
