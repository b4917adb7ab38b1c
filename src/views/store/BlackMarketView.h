#pragma once

#include "views/store/ShopView.h"

namespace kestoria {

// The black-market tab of the item window: the shop's shape over the market's offer, for rubies,
// shown in the order of the reply.
class BlackMarketView : public ShopView {
public:
    BlackMarketView() : ShopView(BLACK_MARKET) {}
};

}  // namespace kestoria
