// The window's drawing and its idle cost.
// - Frame: one frame of a 2,000-node tree (40 panels, each a clip holding a masked inner clip of
//   12 rows with a cell, a counter and a text label) drawn by the window's painter into a 960 x 640
//   SDL surface; no display needed. Redrawn whole as it was and with every panel moved, and from
//   its changes when one label's text changed.
// - Idle: the window open on that tree under the tests' Xvfb, the real loop left alone for
//   10 s; reports the process's own CPU time (getrusage) as a share of one core.
#include "platform/backend/DisplayBackend.h"
#include "platform/backend/sdl/SdlCanvas.h"
#include "platform/backend/sdl/StagePainter.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/filters/ColorMatrixFilter.h"
#include "platform/filters/GlowFilter.h"
#include "platform/text/TextField.h"
#include "platform/time/Scheduler.h"
#include "support/XvfbServer.h"

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <memory>
#include <string>

namespace {

constexpr int PANELS = 40;  // 8 x 5
constexpr int ROWS = 12;    // 40 x (4 + 12 x 4) = 2,080 nodes under the stage

std::shared_ptr<platform::Shape> shape(double x, double y) {
    auto s = std::make_shared<platform::Shape>();
    s->setX(x);
    s->setY(y);
    return s;
}

// `firstLabel`, when given, is pointed at the first row's label.
std::shared_ptr<platform::Stage> buildTree(platform::TextField** firstLabel = nullptr) {
    auto stage = std::make_shared<platform::Stage>();
    const platform::ColorMatrixFilter::Values grey = {0.3, 0.59, 0.11, 0, 0, 0.3, 0.59, 0.11, 0, 0,
                                                      0.3, 0.59, 0.11, 0, 0, 0,   0,    0,    1, 0};
    for (int p = 0; p < PANELS; ++p) {
        auto panel = stage->addChild(std::make_shared<platform::MovieClip>());
        panel->setX(p % 8 * 120 + 5);
        panel->setY(p / 8 * 128 + 4);
        auto back = panel->addChild(shape(0, 0));
        back->graphics().beginFill(0x203040, 0.9);
        back->graphics().lineStyle(2, 0xC0A060);
        back->graphics().drawRoundRect(0, 0, 110, 120, 12);
        if (p % 7 == 0) panel->setFilters({std::make_shared<platform::GlowFilter>(0xFFFF00, 1, 8, 8)});
        if (p % 5 == 1) panel->setFilters({std::make_shared<platform::ColorMatrixFilter>(grey)});
        auto mask = panel->addChild(shape(4, 4));
        mask->graphics().beginFill(0);
        mask->graphics().drawRect(0, 0, 102, 112);
        auto list = panel->addChild(std::make_shared<platform::MovieClip>());
        list->setMask(mask);
        list->setY(4);
        for (int r = 0; r < ROWS; ++r) {
            auto row = list->addChild(std::make_shared<platform::Sprite>());
            row->setY(r * 10);
            row->setAlpha(r % 3 == 0 ? 0.8 : 1);
            auto cell = row->addChild(shape(6, 0));
            cell->graphics().beginFill(0x3060A0);
            cell->graphics().lineStyle(1, 0x000000);
            cell->graphics().drawRect(0, 0, 70, 9);
            auto counter = row->addChild(shape(86, 4));
            counter->graphics().beginFill(0xE0E0E0);
            counter->graphics().drawCircle(0, 0, 4);
            auto label = row->addChild(std::make_shared<platform::TextField>());
            label->setX(8);
            label->setY(-3);
            label->setWidth(70);
            label->setHeight(14);
            label->setHtmlText("<font size='8' color='#FFFFFF'>Item " + std::to_string(p * ROWS + r) + "</font>");
            if (r % 4 == 0) label->setBlendMode(platform::BlendMode::Screen);
            if (firstLabel && !*firstLabel) *firstLabel = label.get();
        }
    }
    return stage;
}

}  // namespace

enum class FrameCase {
    NothingMoved,     // the tree drawn whole, as it was
    EverythingMoved,  // every panel moves by a pixel before each frame, drawn whole
    OneTextChanged,   // one label's text changes, as the clock of the head-up display ticks; drawn from the changes
};

void BM_Frame(benchmark::State& state, FrameCase what) {
    platform::TextField* clock = nullptr;
    const auto stage = buildTree(&clock);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 960, 640, 32, SDL_PIXELFORMAT_ARGB8888);
    platform::SdlCanvas canvas(surface);
    platform::StagePainter painter;
    const platform::PixelBox area{0, 0, 960, 640};
    canvas.clear(0);
    painter.paint(canvas, *stage, platform::Matrix{}, area);
    int step = 0;
    for (auto _ : state) {
        ++step;
        switch (what) {
        case FrameCase::NothingMoved: break;
        case FrameCase::EverythingMoved: {
            const double dx = step % 2 == 0 ? 1 : -1;
            for (int i = 0; i < stage->numChildren(); ++i) stage->getChildAt(i)->setX(stage->getChildAt(i)->x() + dx);
            break;
        }
        case FrameCase::OneTextChanged:
            clock->setHtmlText("<font size='8' color='#FFFFFF'>12:" + std::to_string(10 + step % 50) + "</font>");
            break;
        }
        if (what == FrameCase::OneTextChanged) {
            benchmark::DoNotOptimize(painter.paintChanges(canvas, *stage, platform::Matrix{}, area));
        } else {
            canvas.clear(0);
            painter.paint(canvas, *stage, platform::Matrix{}, area);
        }
        benchmark::ClobberMemory();
    }
    state.counters["nodes"] = PANELS * (4 + ROWS * 4);
    SDL_FreeSurface(surface);
}
BENCHMARK_CAPTURE(BM_Frame, NothingMoved, FrameCase::NothingMoved)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Frame, EverythingMoved, FrameCase::EverythingMoved)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Frame, OneTextChanged, FrameCase::OneTextChanged)->Unit(benchmark::kMillisecond);

void BM_IdleWindow(benchmark::State& state) {
    (void)testsupport::XvfbServer::shared();
    platform::Scheduler scheduler(platform::Scheduler::ClockKind::Real);
    const auto stage = buildTree();
    auto window = platform::DisplayBackend::open(platform::DisplayBackend::Kind::Window, stage, "idle");
    // Let the first frames go out before measuring.
    scheduler.callAfter(500, [&] { scheduler.stop(); });
    scheduler.run();
    for (auto _ : state) {
        rusage before{};
        getrusage(RUSAGE_SELF, &before);
        const auto drawn = window->framesDrawn();
        scheduler.callAfter(10000, [&] { scheduler.stop(); });
        scheduler.run();
        rusage after{};
        getrusage(RUSAGE_SELF, &after);
        const auto micros = [](const rusage& u) {
            return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e6 + u.ru_utime.tv_usec + u.ru_stime.tv_usec;
        };
        state.counters["cpu_ms"] = (micros(after) - micros(before)) / 1000;
        state.counters["cpu_percent_of_a_core"] = (micros(after) - micros(before)) / 1e7 * 100;
        state.counters["frames_drawn"] = static_cast<double>(window->framesDrawn() - drawn);
    }
}
BENCHMARK(BM_IdleWindow)->Iterations(1)->Unit(benchmark::kSecond);

