#pragma once

#include "views/base/BaseView.h"

#include <string_view>

namespace kestoria {

// The gold-mine war entry panel, the window the world map's gold-mine war button opens.
class SliverView : public BaseView {
public:
    static constexpr std::string_view SKIN_CLASS = "sliver.subSliverMc";

    SliverView();
};

}  // namespace kestoria
