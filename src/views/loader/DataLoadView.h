#pragma once

#include "views/base/BaseView.h"

namespace kestoria {

// The loading clip, offered on top of the root container; hide() takes it off.
class DataLoadView : public BaseView {
public:
    DataLoadView();

    void show();
};

}  // namespace kestoria
