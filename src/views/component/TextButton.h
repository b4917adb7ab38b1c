#pragma once

#include "views/component/BaseButton.h"

#include <memory>
#include <string>
#include <string_view>

namespace kestoria {

class UIShowProtocol;

// The labelled button. A skin of several frames shows states 1 to 4 as frames, a one-frame skin
// as colour filters. The label is the skin's `labelTxt`, or a field made in the button format
// and outlined. Each label written is set in the button format (its markup dropped) and
// centred on the button size taken at construction; a label as wide as the button or wider
// goes down to 14 points, and one wider still overhangs both sides alike.
class TextButton : public BaseButton {
public:
    using Values = platform::ColorMatrixFilter::Values;
    static constexpr Values Matrix_OVER = {2.3974035,  -1.0201355, -0.13726799, 0, 56.680004,
                                           -0.5165964, 1.8938644,  -0.13726799, 0, 56.680004,
                                           -0.5165964, -1.0201355, 2.776732,    0, 56.68001,
                                           0,          0,          0,           1, 0};
    static constexpr Values Matrix_DOWN = {0.6543, 0.3047, 0.041, 0, -50, 0.1543, 0.8047, 0.041, 0, -50,
                                           0.1543, 0.3047, 0.541, 0, -50, 0,      0,      0,     1, 0};
    static constexpr double SMALL_LABEL_SIZE = 14;
    // The generic action button of the feature table's action rows.
    static constexpr std::string_view ITEM_BUTTON_SKIN = "itemScreen.ItemBtnSkin";

    explicit TextButton(std::shared_ptr<platform::Sprite> skin);

    // A button on a new generic action skin, labelled with the row's label and its skin named
    // after the row's icon, which click handlers tell the buttons apart by.
    [[nodiscard]] static std::unique_ptr<TextButton> getInstance(const UIShowProtocol& row);
    // A button on a skin child, labelled with the language text of `labelId` unless that is
    // empty; null for a missing skin.
    [[nodiscard]] static std::unique_ptr<TextButton> labelled(std::shared_ptr<platform::Sprite> skin,
                                                              std::string_view labelId = {});

    [[nodiscard]] std::string label() const;
    void setLabel(std::string_view text);
    [[nodiscard]] const std::shared_ptr<platform::TextField>& textField() const { return label_; }

    void setCurrStatus(int status) override;
    void setEnabled(bool on) override;
    void destroy() override;

protected:
    // Lays the label out.
    virtual void seting();

    [[nodiscard]] bool manyFrames() const { return totalFrames() > 1; }

private:
    void centreLabel();

    std::shared_ptr<platform::TextField> label_;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace kestoria
