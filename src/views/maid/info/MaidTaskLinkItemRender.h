#pragma once

#include "platform/controls/ListItem.h"
#include "views/component/BaseComponet.h"
#include "views/component/list/IRender.h"

#include <memory>
#include <string>
#include <string_view>

namespace kestoria {

class MaidLinkVO;
class TextButton;

// One quick link of the maid's info tab over a placed row clip: its `btn_mc` captioned by the
// link and its status text `txt_label`, green with the button enabled while the chore is ready
// (state 1), red with it disabled otherwise. A row without a link record stays hidden. A tap on
// the enabled button does the link's chore: Claim the salary (209/2), Harvest a farm (202/33 with
// the place id of the latest maid state's Harvest link), or open the grain market, the dispatch
// tab or the smelting tab.
class MaidTaskLinkItemRender : public BaseComponet, public IRender {
public:
    static constexpr std::string_view READY_COLOUR = "#00FF00";
    static constexpr std::string_view NOT_READY_COLOUR = "#FF0000";

    explicit MaidTaskLinkItemRender(std::shared_ptr<platform::Sprite> skin);
    ~MaidTaskLinkItemRender() override;

    void destroy() override;
    void showData() override;
    void clear() override;
    [[nodiscard]] const platform::ListItem& data() const override { return _data; }
    void setData(platform::ListItem record) override { _data = std::move(record); }
    [[nodiscard]] std::string label() const override;
    void setLabel(std::string_view text) override;
    [[nodiscard]] bool selected() const override { return false; }
    void setSelected(bool /*on*/) override {}
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& skin() const override { return BaseComponet::skin(); }
    void setWidth(int /*width*/) override {}

    [[nodiscard]] TextButton* button() const { return _btn.get(); }

private:
    void onTap();
    [[nodiscard]] std::shared_ptr<const MaidLinkVO> link() const;

    platform::ListItem _data;
    std::unique_ptr<TextButton> _btn;
    std::shared_ptr<platform::TextField> _label;
};

}  // namespace kestoria
