#pragma once

#include "views/component/list/ItemRender.h"

#include <memory>

namespace kestoria {

class TextButton;

// A member seat of the feast preparation window: only its kick button, which does nothing.
class FeastMemberListItemRender : public ItemRender {
public:
    explicit FeastMemberListItemRender(std::shared_ptr<platform::Sprite> skin);
    ~FeastMemberListItemRender() override;

    void destroy() override;

protected:
    void init() override;

private:
    std::unique_ptr<TextButton> kickBtn_;
};

}  // namespace kestoria
