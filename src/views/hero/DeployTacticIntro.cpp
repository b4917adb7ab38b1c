/*
 * Links two block grids: a tap on the first picks where the hero stands, and the second marks what
 * the current attack type hits from there. Both a new type and a tap end in standOn, which marks
 * the source block and asks targetsOf for the hits. targetsOf depends only on its arguments and a
 * fixed table.
 */
#include "views/hero/DeployTacticIntro.h"

#include "platform/display/DisplayObjectContainer.h"
#include "platform/events/MouseEvent.h"

#include <algorithm>
#include <array>
#include <functional>

namespace kestoria {

namespace {

// Serves both as the blocks opened in the source grid and as the filter for taps, so the two
// cannot disagree.
const std::vector<int> SOURCE_OPEN{2, 4, 5, 6, 8};

// Hits worked out from the first block f of the source block's row r.
using Hits = std::vector<int> (*)(int f, int r);

struct AttackType {
    std::string_view id;
    Hits hits;
};

// Patterns that ignore f and r hit the same blocks from everywhere. The last type is known but
// hits nothing, so its empty list clears the target marks, whereas an unknown type leaves them.
const std::array<AttackType, 7> ATTACK_TYPES{{
    {"4010,0001", [](int f, int) { return std::vector<int>{f}; }},
    {"4010,0002", [](int f, int) { return std::vector<int>{f, f + 1, f + 2}; }},
    {"4010,0003", [](int, int) { return std::vector<int>{1, 4, 7}; }},
    {"4010,0004",
     [](int f, int r) {
         // The first two blocks of the row, plus the first block of the rows above and below where
         // they exist. From source 5, f is 4 and r is 2, giving 1, 4, 5, 7; from source 2 there is
         // no row above, giving 1, 2, 4.
         std::vector<int> hit{f, f + 1};
         if (r > 1) hit.push_back(f - 3);
         if (r < 3) hit.push_back(f + 3);
         std::sort(hit.begin(), hit.end());
         return hit;
     }},
    {"4010,0005", [](int, int) { return std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}; }},
    {"4010,0006", [](int, int) { return std::vector<int>{2, 5, 8}; }},
    {"4010,0007", [](int, int) { return std::vector<int>{}; }},
}};

// The block of the grid that holds the tapped object, 0 for none.
int blockOf(const platform::DisplayObject* tapped, const platform::DisplayObject* grid) {
    // A tap may land on something nested in a block, so the search climbs through the parents
    // until it meets a direct child of the grid named Block1 to Block9.
    for (const auto* at = tapped; at && at != grid; at = at->parent()) {
        const std::string& name = at->name();
        if (at->parent() == grid && name.size() == 6 && name.starts_with("Block") && name[5] >= '1' && name[5] <= '9') {
            return name[5] - '0';
        }
    }
    return 0;
}

}  // namespace

DeployTacticIntro::DeployTacticIntro(std::shared_ptr<platform::Sprite> skin)
    : BaseComponet(std::move(skin)),
      form1_(std::make_unique<DeployFormationGroup>(requiredChild<platform::Sprite>("form1"))),
      form2_(std::make_unique<DeployFormationGroup>(requiredChild<platform::Sprite>("form2"))) {
    form1_->showOpen(SOURCE_OPEN);
    form1_->addEventListener(platform::MouseEvent::CLICK, this, &DeployTacticIntro::onSourceTap);
    form2_->showOpen(std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9});
}

std::optional<std::vector<int>> DeployTacticIntro::targetsOf(std::string_view attackType, int source) {
    const auto row = std::find_if(ATTACK_TYPES.begin(), ATTACK_TYPES.end(),
                                  [&](const AttackType& t) { return t.id == attackType; });
    if (row == ATTACK_TYPES.end()) return std::nullopt;
    // Integer division gives the row from 1 to 3: source 6 gives 8 / 3 = 2, and the first block of
    // that row is 3 * 1 + 1 = 4.
    const int r = (source + 2) / 3;
    return row->hits(3 * (r - 1) + 1, r);
}

void DeployTacticIntro::setType(std::string_view attackType) {
    // Stored before standOn, which reads type_ to find the hits.
    type_ = attackType;
    standOn(START_BLOCK);
}

void DeployTacticIntro::standOn(int block) {
    if (!form1_ || !form2_) return;
    form1_->showSign({block});
    if (const auto hits = targetsOf(type_, block)) form2_->showSign(*hits);
}

void DeployTacticIntro::onSourceTap(platform::MouseEvent& event) {
    if (!form1_ || !form1_->skin()) return;
    const int block = blockOf(event.targetAs<platform::DisplayObject>(), form1_->skin().get());
    // A tap beside the blocks gives 0, which is not in the list, so it is ignored like a closed
    // block.
    if (std::find(SOURCE_OPEN.begin(), SOURCE_OPEN.end(), block) != SOURCE_OPEN.end()) standOn(block);
}

void DeployTacticIntro::destroy() {
    if (form1_) {
        form1_->removeEventListener(platform::MouseEvent::CLICK, this, &DeployTacticIntro::onSourceTap);
        form1_->destroy();
    }
    if (form2_) form2_->destroy();
    form1_.reset();
    form2_.reset();
    BaseComponet::destroy();
}

}  // namespace kestoria
