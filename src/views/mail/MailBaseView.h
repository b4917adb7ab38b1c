#pragma once

#include "views/base/BaseView.h"

namespace kestoria {

// The mail window, opened at level three by the mail buttons of the head-up display and of the
// city.
class MailBaseView : public BaseView {
public:
    MailBaseView();
};

}  // namespace kestoria
