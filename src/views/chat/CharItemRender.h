#pragma once

#include "views/component/list/ItemRender.h"

#include <memory>

namespace kestoria {

// A seat of the chat's channel picker. Its record is a row of the chat's channel table
// [channel id, label id, colour, tag id]; it shows the label's text in the channel's line
// colour.
class CharItemRender : public ItemRender {
public:
    explicit CharItemRender(std::shared_ptr<platform::Sprite> skin);

    void showData() override;
};

}  // namespace kestoria
