#pragma once

#include "platform/controls/ListItem.h"
#include "views/component/IconButton.h"
#include "views/component/list/IRender.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class MovieClip;
}  // namespace platform

namespace kestoria {

class FormationItem;

// The 3 x 3 formation grid on a grid clip: nine blocks made from its children "Block1" to
// "Block9" in block order. Its record is a Formation (the blocks reply): the open blocks show
// open, the locked ones locked, the first three locked ones with their lock texts. The clip's
// frame 1 is the enabled look, frame 2 the disabled one.
class FormationItemGroup : public IconButton, public IRender {
public:
    static constexpr int MAX_ITEM_NUM = 9;

    explicit FormationItemGroup(std::shared_ptr<platform::Sprite> skin);

    [[nodiscard]] const std::vector<std::unique_ptr<FormationItem>>& items() const { return items_; }
    // Block n (1 to 9), or null.
    [[nodiscard]] FormationItem* block(int n) const;

    void setEnabled(bool on) override;
    void destroy() override;
    // Draws the record's blocks and shows the grid; a record that is no Formation closes all.
    void showData() override;
    // Hides the grid.
    void clear() override;
    [[nodiscard]] const platform::ListItem& data() const override { return _data; }
    void setData(platform::ListItem record) override { _data = std::move(record); }
    [[nodiscard]] std::string label() const override { return {}; }
    void setLabel(std::string_view /*text*/) override {}
    [[nodiscard]] bool selected() const override { return !enabled(); }
    void setSelected(bool on) override { setEnabled(!on); }
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& skin() const override { return BaseComponet::skin(); }
    void setWidth(int /*width*/) override {}
    void selectedItem() {}

private:
    std::vector<std::unique_ptr<FormationItem>> items_;
    std::shared_ptr<platform::MovieClip> clip_;
    platform::ListItem _data;
};

}  // namespace kestoria
