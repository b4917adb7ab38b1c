#pragma once

#include "platform/controls/ListItem.h"
#include "views/component/IconButtonSeat.h"
#include "views/component/list/IRender.h"

#include <memory>
#include <string>
#include <string_view>

namespace kestoria {

// A hero seat of the formation grid: the hero's portrait, enabled while the hero stands in the
// formation. A selected seat wears a white glow (and the grey filter when disabled); hover adds
// the brightening filter after it. Without a hero the seat is emptied and hidden.
class FormationHeroItemRender : public IconButtonSeat, public IRender {
public:
    explicit FormationHeroItemRender(std::shared_ptr<platform::Sprite> skin);

    void destroy() override;
    void showData() override;
    void clear() override;
    [[nodiscard]] const platform::ListItem& data() const override { return _data; }
    void setData(platform::ListItem record) override { _data = std::move(record); }
    [[nodiscard]] std::string label() const override { return {}; }
    void setLabel(std::string_view /*text*/) override {}
    [[nodiscard]] bool selected() const override { return _selected; }
    void setSelected(bool on) override;
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& skin() const override { return BaseComponet::skin(); }
    void setWidth(int /*width*/) override {}
    void setEnabled(bool on) override;
    void setCurrStatus(int status) override;

private:
    // The filters of the present state, with or without the hover look.
    void drawFilters(bool hover) const;

    platform::ListItem _data;
    bool _selected = false;
};

}  // namespace kestoria
