// Costs of two screens, each as a ratio against a reference taken in the same run:
// - Keystroke: the demo's city with the chat panel open and its input focused; each letter typed
//   is drawn from the changes by the window's painter into a 960 x 640 SDL surface, against the
//   same screen drawn whole. Reports both in ms and keystroke_vs_whole.
// - Warehouse: the whole app against the stand-ins; the store window opened on the warehouse
//   with 5,000 slots, against opened with 100. Reports both in ms, the nodes under the window
//   and open_5000_vs_100.
#include "platform/backend/sdl/SdlCanvas.h"
#include "platform/backend/sdl/StagePainter.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "views/chat/ChatView.h"
#include "views/store/StoreTest.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The mean ms of `runs` calls.
double meanMs(int runs, const std::function<void()>& run) {
    const auto start = Clock::now();
    for (int i = 0; i < runs; ++i) run();
    return msSince(start) / runs;
}

int nodesUnder(const platform::DisplayObject& node) {
    int n = 1;
    if (const auto* c = dynamic_cast<const platform::DisplayObjectContainer*>(&node)) {
        for (int i = 0; i < c->numChildren(); ++i) n += nodesUnder(*c->getChildAt(i));
    }
    return n;
}

struct Keystrokes {
    double wholeMs = 0;
    double keystrokeMs = 0;
    double pixelsPerKeystroke = 0;
};

class ChatRun : public testsupport::AppFixture {
public:
    void TestBody() override {}

    // The city with the chat panel open and its input taking the keys; false when it did not.
    bool focusChat() {
        start();
        loginAsDemo();
        const auto& chat = kestoria::ChatView::instance();
        if (!chat || !chat->dis()) return false;
        ui.tap(*ui.get(*chat->dis(), "charBtu"));
        pump();
        const auto input = ui.get<platform::TextField>(*chat->dis(), "charPannelMc/messageTxt");
        ui.tap(*input);
        pump();
        return input->focused();
    }

    // `keys` whole frames, then `keys` keystrokes each drawn from the changes.
    Keystrokes measure(int keys) {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 960, 640, 32, SDL_PIXELFORMAT_ARGB8888);
        platform::SdlCanvas canvas(surface);
        platform::StagePainter painter;
        const platform::PixelBox area{0, 0, 960, 640};
        painter.paint(canvas, *stage, platform::Matrix{}, area);
        Keystrokes out;
        out.wholeMs = meanMs(keys, [&] { painter.paint(canvas, *stage, platform::Matrix{}, area); });
        long pixels = 0;
        int typed = 0;
        out.keystrokeMs = meanMs(keys, [&] {
            // Letters, with a backspace now and then so that the line stays within the field.
            if (++typed % 8 == 0) {
                ui.pressKey(testsupport::UiDriver::Key::Backspace);
            } else {
                ui.typeKeys("h");
            }
            const auto drawn = painter.paintChanges(canvas, *stage, platform::Matrix{}, area);
            pixels += drawn.empty() ? 0 : static_cast<long>(drawn.right - drawn.left) * (drawn.bottom - drawn.top);
        });
        out.pixelsPerKeystroke = static_cast<double>(pixels) / keys;
        SDL_FreeSurface(surface);
        return out;
    }
};

void BM_ChatKeystroke(benchmark::State& state) {
    for (auto _ : state) {
        ChatRun run;
        if (!run.focusChat()) {
            state.SkipWithError("the chat input did not take the keys");
            return;
        }
        const Keystrokes k = run.measure(40);
        state.counters["whole_ms"] = k.wholeMs;
        state.counters["keystroke_ms"] = k.keystrokeMs;
        state.counters["keystroke_vs_whole"] = k.keystrokeMs / k.wholeMs;
        state.counters["pixels_per_keystroke"] = k.pixelsPerKeystroke;
    }
}
BENCHMARK(BM_ChatKeystroke)->Iterations(1)->Unit(benchmark::kMillisecond);

class WarehouseRun : public storetest::StoreTest {
public:
    void TestBody() override {}

    // Enters the game, then opens the warehouse of `slots` slots holding 40 items `runs` times
    // (each a new window in place of the last); the mean ms of an open, and the nodes under it.
    std::pair<double, int> open(int slots, int runs) {
        auto s = scenario();
        s.game.on(207, 7).send(207, 7, storetest::warehouse(storetest::items(40), slots));
        enter(std::move(s));
        int nodes = 0;
        double total = 0;
        for (int i = 0; i < runs; ++i) {
            const auto start = Clock::now();
            StoreTest::open(0);
            total += msSince(start);
            if (const auto shown = window()) nodes = nodesUnder(*shown);
        }
        return {total / runs, nodes};
    }
};

void BM_WarehouseOpen(benchmark::State& state) {
    constexpr int RUNS = 5;
    for (auto _ : state) {
        const auto [small, smallNodes] = WarehouseRun().open(100, RUNS);
        const auto [large, largeNodes] = WarehouseRun().open(5000, RUNS);
        state.counters["open_100_ms"] = small;
        state.counters["open_5000_ms"] = large;
        state.counters["nodes_100"] = smallNodes;
        state.counters["nodes_5000"] = largeNodes;
        state.counters["open_5000_vs_100"] = large / small;
    }
}
BENCHMARK(BM_WarehouseOpen)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
