#pragma once

#include "views/base/BaseView.h"

#include <string_view>

namespace kestoria {

// The loading overlay, shown on top of the root container while the game waits for the web or
// the server; whoever shows it hides it. Its title field "titelTxt" starts with the loading text.
class LoadDataView : public BaseView {
public:
    LoadDataView();

    // Sets the title and puts the overlay on top of everything shown so far, again when shown.
    void show(std::string_view title);
    // Off the root container when it is there.
    void hide() override;
    // A new title; an empty one changes nothing.
    void setLabel(std::string_view title);
};

}  // namespace kestoria
