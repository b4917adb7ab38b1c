#pragma once

#include "views/base/BaseView.h"

namespace kestoria {

// The gold-mine war map at level one. Its leave button (`exitBtn`) closes the map and then
// tells the server the player has left (302/12).
class SliverWarView : public BaseView {
public:
    static constexpr std::string_view SKIN_CLASS = "sliver.sliverWarMc";

    SliverWarView();

protected:
    void onClick(platform::MouseEvent& event) override;
};

}  // namespace kestoria
