#pragma once

#include "models/term/NPCTermVO.h"
#include "models/term/TermDataProxy.h"
#include "views/component/BaseComponet.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace platform {
class TextField;
}  // namespace platform

namespace kestoria {

class ScrollListComponet;
class TextButton;

// The team lobby's browse panel: the teams formed against the NPC group (a tap on a row asks
// to join that team, every tap), the minimum-level field and the three create buttons, one per
// limit type, disabled until the group's limit enables them. A create disables all three; a
// failed one enables those of the limit again. From its construction it asks for the team list
// every 10 ticks of the app ticker, the first on the 11th, whichever panel shows.
class CreateTeamPanel : public BaseComponet {
public:
    static constexpr std::string_view ROW_SKIN = "term.ItemTermGroupRender";
    static constexpr int POLL_TICKS = 10;
    static constexpr std::size_t LEVEL_CHARS = 3;
    static constexpr int ROW_INDENT = 5;

    // A create button and the limit type it sends.
    struct Limit {
        std::string_view button;
        std::int32_t type;
        std::string_view label;
    };
    static constexpr std::array<Limit, 3> datas{{
        {"btn_1", 1, "2012,23074"},
        {"btn_2", 2, "2012,23072"},
        {"btn_3", 3, "2012,23073"},
    }};

    explicit CreateTeamPanel(std::shared_ptr<platform::Sprite> skin);
    ~CreateTeamPanel() override;

    void show(std::string npcId);
    void hide();
    void setData(const TermDataProxy::Terms& terms);
    // Enables the create buttons that the limit allows (0 all, 1 the last two, 2 the last);
    // disables none.
    void showBtn(std::int32_t limit);
    [[nodiscard]] const std::shared_ptr<const NPCTermVO>& termData() const { return termData_; }

    [[nodiscard]] ScrollListComponet* list() const { return list_.get(); }
    [[nodiscard]] TextButton* createButton(std::size_t index) const { return buttons_.at(index).get(); }

    void destroy() override;

private:
    void onRowPicked();
    void onCreate(std::size_t index);
    void onCreateFailed();
    void onTick();

    std::string npcId_;
    std::int32_t limit_ = 0;
    int counter_ = 0;
    std::shared_ptr<const NPCTermVO> termData_;
    std::shared_ptr<platform::TextField> input_;
    std::array<std::unique_ptr<TextButton>, 3> buttons_;
    std::unique_ptr<ScrollListComponet> list_;
};

}  // namespace kestoria
