#pragma once

#include "platform/core/Value.h"
#include "views/base/BaseView.h"

#include <memory>
#include <string_view>

namespace kestoria {

class IconButton;
class ListComponet;

// The invest pop-up of a world-map city: up to three offers from the server (209/4), one a seat.
// Pressing an offer the player can pay for invests at once (209/5) and closes the pop-up; a
// dearer one only says so. It hears the offers for as long as it lives.
class InvestView : public BaseView {
public:
    static constexpr std::string_view SKIN = "iitemScreen.ItemInvestMC";
    static constexpr int SEATS = 3;

    InvestView();
    ~InvestView() override;

    // Keeps the city's row and asks for its offers; nothing for no row.
    void updata(const platform::Value& row);
    [[nodiscard]] ListComponet* list() const { return list_.get(); }

    void destroy() override;

protected:
    void onClick(platform::MouseEvent& event) override;

private:
    void onInvestData();
    void onOfferPressed();

    platform::Value row_;
    std::unique_ptr<IconButton> closeBtn_;
    std::unique_ptr<ListComponet> list_;
};

}  // namespace kestoria
