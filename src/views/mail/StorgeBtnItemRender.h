#pragma once

#include "platform/controls/ListItem.h"
#include "views/component/TextButton.h"
#include "views/component/list/IRender.h"

#include <memory>
#include <string>
#include <string_view>

namespace kestoria {

// A folder tab of the mail window: a labelled button in a seat of a paged list. Its record is a
// row {"label": language id, "folder": number}; it shows the text of the label id. The chosen
// tab is drawn disabled, the others enabled; a seat without a record is emptied and hidden.
class StorgeBtnItemRender : public TextButton, public IRender {
public:
    explicit StorgeBtnItemRender(std::shared_ptr<platform::Sprite> skin);

    void destroy() override;
    void showData() override;
    void clear() override;
    [[nodiscard]] const platform::ListItem& data() const override { return _data; }
    void setData(platform::ListItem record) override { _data = std::move(record); }
    [[nodiscard]] std::string label() const override { return TextButton::label(); }
    void setLabel(std::string_view text) override { TextButton::setLabel(text); }
    [[nodiscard]] bool selected() const override { return _selected; }
    void setSelected(bool on) override;
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& skin() const override { return TextButton::skin(); }
    void setWidth(int /*width*/) override {}

private:
    platform::ListItem _data;
    bool _selected = false;
};

}  // namespace kestoria
