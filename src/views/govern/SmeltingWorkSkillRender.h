#pragma once

#include "views/component/list/ItemRender.h"

#include <memory>
#include <string_view>

namespace kestoria {

class TextButton;

// A skill of the skill window's list: the skill's name (column 1 of its row [skill id, skill
// name]) on a button made on the skin child skillBtn. A seat without a skill is hidden; the
// selection is not drawn.
class SmeltingWorkSkillRender : public ItemRender {
public:
    static constexpr std::string_view SKIN_CLASS = "govern.SmeltSkillRenderMc";

    explicit SmeltingWorkSkillRender(std::shared_ptr<platform::Sprite> skin);
    ~SmeltingWorkSkillRender() override;

    void showData() override;
    void setSelected(bool on) override;
    void destroy() override;

    [[nodiscard]] TextButton* skillButton() const { return _skillBtn.get(); }

protected:
    void init() override;

private:
    std::unique_ptr<TextButton> _skillBtn;
};

}  // namespace kestoria
