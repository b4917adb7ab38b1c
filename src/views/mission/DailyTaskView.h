#pragma once

#include "views/mission/TaskListView.h"

#include <memory>
#include <string_view>

namespace platform {
class Sprite;
}

namespace kestoria {

class TextButton;

// The daily-quest tab: the header (stars this week, quests done today, the ruby refresh at its
// fixed price of 10, shown only while the server offers it) over the list. It asks 208/2 each
// time it shows and after every refresh reply.
class DailyTaskView : public TaskListView {
public:
    static constexpr std::string_view HEADER_SKIN = "mission.DailyHeadMc";
    static constexpr double HEADER_X = 30;
    static constexpr double HEADER_Y = 30;
    static constexpr double LIST_Y = 130;
    static constexpr double OPEN_ROW_HEIGHT = 280;
    static constexpr int REFRESH_PRICE = 10;

    DailyTaskView();
    ~DailyTaskView() override;

    void destroy() override;

protected:
    bool readReply(std::vector<std::shared_ptr<TaskInfo>>& records) override;
    void drawExtras() override;

private:
    void onRefreshTap();
    void onRefreshed();

    std::shared_ptr<platform::Sprite> header_;
    std::unique_ptr<TextButton> refresh_;
};

}  // namespace kestoria
