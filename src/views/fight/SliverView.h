#pragma once

#include "views/base/BaseView.h"

#include <array>
#include <memory>
#include <string_view>

namespace kestoria {

class TextButton;

// The gold-mine war's entry panel at level three: four tabs telling about the war (the one shown
// has its button disabled) and Enter, shown from the first tick of the one-second ticker on,
// which asks the server to let the player in: in, the war map opens; refused, Enter stays
// disabled. Close only takes the panel off the screen: it keeps its tick and its listener until
// it is destroyed.
class SliverView : public BaseView {
public:
    static constexpr std::string_view SKIN_CLASS = "sliver.subSliverMc";
    static constexpr int TABS = 4;

    SliverView();
    ~SliverView() override;

    void destroy() override;

    // The tab shown, 1 to 4.
    [[nodiscard]] int tab() const { return tab_; }
    [[nodiscard]] TextButton* enterButton() const { return enterBtn_.get(); }
    // The button of tab 1 to 4, or null.
    [[nodiscard]] TextButton* tabButton(int tab) const;
    [[nodiscard]] TextButton* closeButton() const { return closeBtn_.get(); }

private:
    void showTab(int tab);
    void onTick();
    void onEntered();

    std::unique_ptr<TextButton> enterBtn_;
    std::array<std::unique_ptr<TextButton>, TABS> tabBtns_;
    std::unique_ptr<TextButton> closeBtn_;
    int tab_ = 0;
};

}  // namespace kestoria
