#pragma once

#include "views/component/list/IRender.h"

#include <memory>
#include <vector>

namespace kestoria {

// The selection of a list's renderers: at most one selected, by its seat index (-1 for none).
// Selecting marks that renderer and unmarks every other one.
class RenderSelection {
public:
    using Seats = std::vector<std::unique_ptr<IRender>>;

    [[nodiscard]] IRender* item() const { return item_; }
    [[nodiscard]] int index() const { return index_; }

    // Seat `index`, or none when there is no such seat.
    void select(const Seats& seats, int index);
    // The renderer when it is one of the seats, else none.
    void select(const Seats& seats, const IRender* renderer);
    // Forgets the selection without touching the renderers (they are about to go).
    void drop();

    [[nodiscard]] static int indexOf(const Seats& seats, const platform::DisplayObject* skin);

private:
    IRender* item_ = nullptr;
    int index_ = -1;
};

}  // namespace kestoria
