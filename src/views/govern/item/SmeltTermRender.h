#pragma once

#include "platform/controls/ListCell.h"
#include "platform/text/TextField.h"

#include <memory>
#include <string_view>

namespace kestoria {

class TextButton;

// A smelting team of the team list: its ore, its creator, its level limit and how full it is,
// in one line, beside a join button (which does nothing yet). Its record is a TeamListVo.
class SmeltTermRender : public platform::ListCell {
public:
    static constexpr std::string_view SKIN_CLASS = "govern.SmeltTermRenderMc";
    static constexpr std::string_view LINE = "2012,09056";

    SmeltTermRender();
    ~SmeltTermRender() override;

    void setData(const platform::ListItem& item) override;

    [[nodiscard]] std::string label() const { return labelTxt_ ? labelTxt_->text() : std::string(); }
    [[nodiscard]] TextButton* joinButton() const { return joinBtn_.get(); }

private:
    std::shared_ptr<platform::Sprite> skin_;
    std::shared_ptr<platform::TextField> labelTxt_;
    std::unique_ptr<TextButton> joinBtn_;
};

}  // namespace kestoria
