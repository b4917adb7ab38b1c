#pragma once

#include "views/base/BaseView.h"

namespace testsupport {

// A view of a given size (a filled box from its origin) that counts its take-downs, for tests
// of whoever shows and destroys views.
class ProbeView : public kestoria::BaseView {
public:
    explicit ProbeView(double width = 400, double height = 300) {
        graphics().beginFill(0x336699);
        graphics().drawRect(0, 0, width, height);
        graphics().endFill();
    }
    void destroy() override {
        ++destroyed;
        BaseView::destroy();
    }

    int destroyed = 0;
};

}  // namespace testsupport
