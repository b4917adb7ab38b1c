#pragma once

#include "views/army/FormationItem.h"
#include "views/component/BaseComponet.h"

#include <memory>
#include <optional>
#include <vector>

namespace kestoria {

// One 3 x 3 grid of the attack-pattern preview: the blocks "Block1" to "Block9" of a grid clip,
// numbered row by row. The clip stays on frame 1 and is hidden until the open blocks are given.
// Block numbers outside 1 to 9 are skipped.
class DeployFormationGroup : public BaseComponet {
public:
    static constexpr int MAX_ITEM_NUM = 9;

    explicit DeployFormationGroup(std::shared_ptr<platform::Sprite> skin);

    // None hides the grid; otherwise every block is closed, the listed ones opened, and the grid
    // is shown.
    void showOpen(const std::optional<std::vector<int>>& blocks);
    // Every marked block goes back to open, then the listed ones are marked.
    void showSign(const std::vector<int>& blocks);
    // The numbers of the marked blocks, in block order.
    [[nodiscard]] std::vector<int> signedBlocks() const;
    // Block n (1 to 9), or null.
    [[nodiscard]] FormationItem* item(int block) const;

    void destroy() override;

private:
    std::vector<std::unique_ptr<FormationItem>> items_;
};

}  // namespace kestoria
