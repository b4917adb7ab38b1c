#pragma once

#include "views/component/IconSeat.h"

namespace kestoria {

class IconProtocol;

// A seat for the small icons of the icon table, shown beside prices, costs and rewards.
class SmallIconSeat : public IconSeat {
public:
    using IconSeat::IconSeat;

    // A new instance of the row's icon class (IconError when the library has none) centred
    // without a margin; null empties the seat.
    void addIcon(const IconProtocol* row);
};

}  // namespace kestoria
