#pragma once

#include "views/base/BaseView.h"

#include <memory>
#include <string_view>

namespace kestoria {

class IconButton;
class TextButton;

// The create panel over the feast list: two kinds of feast with their fixed figures. Either
// kind raises EVENT_FEASTVIEW_DESTORY (the kind is neither kept nor sent); the close button
// destroys the panel, then raises EVENT_FEAST_BUTTON_CHANGE.
class FeastCreatView : public BaseView {
public:
    static constexpr std::string_view SKIN = "feast.FeastCreatScreen";
    static constexpr double SKIN_X = 130;
    static constexpr double SKIN_Y = 40;

    FeastCreatView();
    ~FeastCreatView() override;

    void destroy() override;

protected:
    void onClick(platform::MouseEvent& event) override;

private:
    std::unique_ptr<IconButton> closeBtn_;
    std::unique_ptr<TextButton> creatBtn1_;
    std::unique_ptr<TextButton> creatBtn2_;
};

}  // namespace kestoria
