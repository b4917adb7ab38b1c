#pragma once

#include "views/component/BaseComponet.h"

#include <memory>
#include <string_view>

namespace platform {
class TextField;
}

namespace kestoria {

// The tip of plain texts: a label that sizes itself from its left edge over a background that is
// fitted round it, with the same margin on both sides. The tip takes no pointer, so that it never
// draws the pointer off the object it is about.
class ToolTipItemScreen : public BaseComponet {
public:
    static constexpr std::string_view CLASS_NAME = "views.tip.ToolTipItemScreen";
    static constexpr std::string_view SKIN_CLASS = "main.toolTipMc";

    ToolTipItemScreen();

    // The text as markup; the background then becomes the label's width plus twice the gap
    // between the background's left edge and the label's.
    void setLabel(std::string_view text);
    [[nodiscard]] std::string label() const;

    void destroy() override;

private:
    std::shared_ptr<platform::TextField> labelTxt_;
    std::shared_ptr<platform::DisplayObject> bg_;
};

}  // namespace kestoria
