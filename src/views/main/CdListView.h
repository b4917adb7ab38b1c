#pragma once

#include "views/base/BaseView.h"

#include <memory>

namespace kestoria {

class TextButton;

// The cooldown queue window, opened at level three by the head-up display's queue button. A
// transparent sheet under it takes the taps away from the screens below; its close button
// takes it off the screen (it stays the level-three view until another replaces it).
class CdListView : public BaseView {
public:
    CdListView();
    ~CdListView() override;

    void destroy() override;

protected:
    void onClick(platform::MouseEvent& event) override;

private:
    std::unique_ptr<TextButton> closeBtn_;
};

}  // namespace kestoria
