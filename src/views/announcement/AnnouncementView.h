#pragma once

#include "views/base/BaseView.h"

#include <memory>

namespace kestoria {

class TextButton;

// The notice board, opened at level three from the city's notice hot-spot. Its close button
// takes it off the screen (it stays the level-three view until another replaces it).
class AnnouncementView : public BaseView {
public:
    AnnouncementView();
    ~AnnouncementView() override;

    void destroy() override;

protected:
    void onClick(platform::MouseEvent& event) override;

private:
    std::unique_ptr<TextButton> closeBtn_;
};

}  // namespace kestoria
