#pragma once

#include "platform/controls/ListItem.h"
#include "platform/core/Value.h"
#include "views/base/BaseView.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestoria {

class CollectionProxy;
class IconProtocol;
class IconSeat;
class ItemClickEvent;
class StoreListView;
class TextButton;

// The shop tab of the item window, and the shape the black market shares: the server's offer in
// the paged grid (the market's table tells them apart: requests, replies, records, currency), the
// card of the offer last picked, and Buy for it. A list highlights the remembered cell and picks
// nothing; a tap on the highlighted cell is a pick. A purchase reloads nothing. It hears its two
// replies from construction to destroy(), shown or not.
class ShopView : public BaseView {
public:
    static constexpr std::string_view SKIN = "store.shopMc";

    // What one offer's card shows.
    struct Offer {
        std::string code;
        std::string name;
        std::string rate;
        std::string description;
        std::string levelDemand;
        std::int32_t enhanceLevel = 1;
        std::string mainAttribute;
        std::int32_t mainValue = 0;
        std::string subAttribute;
        std::int32_t subValue = 0;
        std::int32_t price = 0;
    };

    struct Market {
        std::uint32_t listOperation;
        std::string_view listEvent;
        platform::Value CollectionProxy::*list;
        std::uint32_t buyOperation;
        std::string_view buyEvent;
        platform::Value CollectionProxy::*bought;
        const IconProtocol& currency;
        // The records of the reply's table, and the offer of a record of the market's kind.
        std::vector<platform::ListItem> (*records)(const platform::Value& table);
        std::optional<Offer> (*offerOf)(const platform::ListItem& record);
    };
    static const Market SHOP;
    static const Market BLACK_MARKET;

    ShopView();
    ~ShopView() override;

    // Asks for the offer.
    void callData() override;
    void destroy() override;

    [[nodiscard]] const std::shared_ptr<StoreListView>& list() const { return _list; }
    [[nodiscard]] TextButton* buyBtn() const { return _buyBtn.get(); }
    [[nodiscard]] const std::optional<Offer>& current() const { return _current; }

protected:
    explicit ShopView(const Market& market);

private:
    void onListBack();
    void onBuyBack();
    void onPick(ItemClickEvent& event);
    void drawCard(const Offer& offer);
    void buy();

    const Market& _market;
    std::shared_ptr<StoreListView> _list;
    std::unique_ptr<TextButton> _buyBtn;
    std::unique_ptr<IconSeat> _goodIcon;
    std::unique_ptr<IconSeat> _icon;
    std::optional<Offer> _current;
    int SELECTEDINDEX = 0;
};

}  // namespace kestoria
