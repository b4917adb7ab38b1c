#pragma once

#include "views/base/BaseView.h"

#include <array>
#include <memory>
#include <string_view>

namespace platform {
class MouseEvent;
class MovieClip;
}  // namespace platform

namespace kestoria {

class SmallIconSeat;
class TargetParterRender;
class TextButton;
class VisitedMerchantRender;
class ZeppelinAddView;

// The zeppelin trade tab of the governing window: the day's trade chances and events, three
// partners (one picked, a pointer under it) and five visited merchants. A trade with the picked
// partner plays the zeppelin's flight showing the gain; the partners may be refreshed for rubies,
// and more chances bought in a small dialog. The buttons wait for the first trade record.
class ZeppelinView : public BaseView {
public:
    static constexpr std::string_view SKIN = "govern.ZeppelinScreen";
    static constexpr std::string_view EFFECT = "govern.Effect_ZeppenlinMc";
    static constexpr double ADD_X = 20;
    static constexpr double ADD_Y = 88;
    static constexpr double ARROW_X = 96;
    static constexpr double ARROW_STEP = 170;
    static constexpr int EFFECT_FIRST_FRAME = 2;
    static constexpr int GAIN_FRAME = 56;

    ZeppelinView();
    ~ZeppelinView() override;

    // Asks for the trade record.
    void callData() override;
    void destroy() override;

    [[nodiscard]] TextButton* getMoreButton() const { return _getMoreBtn.get(); }
    [[nodiscard]] TextButton* refreshButton() const { return _refreshBtn.get(); }
    [[nodiscard]] TextButton* tradeButton() const { return _tradeBtn.get(); }
    [[nodiscard]] TargetParterRender* partner(int seat) const { return _partners[static_cast<std::size_t>(seat)].get(); }
    [[nodiscard]] VisitedMerchantRender* merchant(int seat) const {
        return _merchants[static_cast<std::size_t>(seat)].get();
    }
    [[nodiscard]] int pickedSeat() const { return _picked; }
    // Made on first use, then kept.
    [[nodiscard]] ZeppelinAddView& addView();
    [[nodiscard]] std::shared_ptr<platform::MovieClip> effectZepplin();
    // The clip while it is on the tab, else null.
    [[nodiscard]] std::shared_ptr<platform::MovieClip> playingEffect() const;

protected:
    void onClick(platform::MouseEvent& event) override;

private:
    void onRecord();
    void onTradeSuccess();
    void pick(int seat);
    // The three buttons' actions, each only once the record has come.
    void trade();
    void askRefresh();
    void openAdd();
    void fillGain();
    void removeEffect();

    std::unique_ptr<TextButton> _getMoreBtn;
    std::unique_ptr<TextButton> _refreshBtn;
    std::unique_ptr<TextButton> _tradeBtn;
    std::unique_ptr<SmallIconSeat> _rubyIcon;
    std::array<std::unique_ptr<TargetParterRender>, 3> _partners;
    std::array<std::unique_ptr<VisitedMerchantRender>, 5> _merchants;
    std::shared_ptr<ZeppelinAddView> _addView;
    std::shared_ptr<platform::MovieClip> _effect;
    int _picked = 0;
    bool _hasRecord = false;
};

}  // namespace kestoria
