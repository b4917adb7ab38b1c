// A display tree of 5,000 nodes: a full pointer hit test (a point that no node takes, so every
// node is visited) and a bounds query of the whole tree.
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int PANELS = 50;
constexpr int ROWS = 20;
constexpr int CELLS = 4;  // 50 panels x 20 rows x (1 row + 4 cells) = 5,000 nodes under the stage

std::shared_ptr<platform::Stage> buildTree() {
    auto stage = std::make_shared<platform::Stage>();
    for (int p = 0; p < PANELS; ++p) {
        auto panel = stage->addChild(std::make_shared<platform::Sprite>());
        panel->setX(p % 10 * 90);
        panel->setY(p / 10 * 120);
        panel->setScaleX(0.5);
        for (int r = 0; r < ROWS; ++r) {
            auto row = panel->addChild(std::make_shared<platform::Sprite>());
            row->setY(r * 10);
            for (int c = 0; c < CELLS; ++c) {
                auto cell = row->addChild(std::make_shared<platform::Shape>());
                cell->setX(c * 40);
                cell->graphics().beginFill(0x808080);
                cell->graphics().lineStyle(1, 0);
                cell->graphics().drawRect(0, 0, 36, 8);
            }
        }
    }
    return stage;
}

}  // namespace

void BM_HitTest(benchmark::State& state, platform::Point at) {
    const auto stage = buildTree();
    for (auto _ : state) {
        benchmark::DoNotOptimize(stage->targetAt(at));
    }
    state.SetItemsProcessed(state.iterations());
}
// Below and right of every panel: nothing takes the point, so every node is tested.
BENCHMARK_CAPTURE(BM_HitTest, WholeTree, platform::Point{955, 635});
// On a cell of the topmost panel: found at once.
BENCHMARK_CAPTURE(BM_HitTest, TopmostCell, platform::Point{850, 500});

void BM_BoundsOfWholeTree(benchmark::State& state) {
    const auto stage = buildTree();
    for (auto _ : state) {
        benchmark::DoNotOptimize(stage->getBounds(*stage));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BoundsOfWholeTree);

