#pragma once

#include "views/component/list/ItemRender.h"

#include <memory>

namespace kestoria {

class TextButton;

// A seat of the feast list on the clip "feast.FeastTeamRenderer": a seat with an entry shows its
// captions and its join button, which does nothing; it draws nothing from the entry. Its
// children take the taps.
class FeastListItemRender : public ItemRender {
public:
    explicit FeastListItemRender(std::shared_ptr<platform::Sprite> skin);
    ~FeastListItemRender() override;

    void showData() override;
    void destroy() override;

protected:
    void init() override;

private:
    std::unique_ptr<TextButton> joinBtn_;
};

}  // namespace kestoria
