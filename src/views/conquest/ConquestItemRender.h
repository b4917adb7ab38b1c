#pragma once

#include "views/component/TextButton.h"
#include "views/component/list/ItemRender.h"

#include <memory>

namespace kestoria {


// One seat of a conquest NPC's fight records: a record [name, level, fight id] shows its name,
// "Lv:" and its level, and an enabled `scanBtn`; a seat without one shows empty texts and a
// disabled button, still visible.
class ConquestItemRender : public ItemRender {
public:
    explicit ConquestItemRender(std::shared_ptr<platform::Sprite> skin);

    void showData() override;
    void clear() override;
    [[nodiscard]] TextButton* scanBtn() const { return scanBtn_.get(); }
    void destroy() override;

protected:
    void init() override;

private:
    void draw(const std::string& name, const std::string& level, bool record);

    std::unique_ptr<TextButton> scanBtn_;
};

}  // namespace kestoria
