// What start-up reads from assets/: every skin file (checking each image file they name), then
// every class built and drawn once, so each picture is rasterised at its size; the language file;
// the configuration file.
#include "platform/assets/AssetLibrary.h"
#include "platform/backend/StageImage.h"
#include "platform/backend/sdl/PictureRasters.h"
#include "platform/display/Stage.h"
#include "platform/io/AssetsRoot.h"
#include "platform/io/FileText.h"
#include "utils/ConfigUtils.h"
#include "utils/Language.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>

namespace {

void loadSkins() {
    auto& library = platform::AssetLibrary::instance();
    library.clear();
    if (!library.loadFolder(platform::AssetsRoot::path() / "skins").empty()) {
        throw std::runtime_error("the packaged skins do not load");
    }
}

void BM_LoadSkins(benchmark::State& state) {
    for (auto _ : state) loadSkins();
    state.counters["classes"] = static_cast<double>(platform::AssetLibrary::instance().classNames().size());
}
BENCHMARK(BM_LoadSkins)->Unit(benchmark::kMillisecond);

// Loads the skins, makes one instance of every class on a stage and draws it: the first drawing
// rasterises every picture at the size it shows.
void BM_LoadSkinsAndDrawEveryClassWithItsPictures(benchmark::State& state) {
    for (auto _ : state) {
        loadSkins();
        platform::PictureRasters::instance().clear();
        auto stage = std::make_shared<platform::Stage>();
        for (const auto& name : platform::AssetLibrary::instance().classNames()) {
            if (auto object = platform::AssetLibrary::instance().create(name)) stage->addChild(object);
        }
        const platform::StageImage image(*stage);
        benchmark::DoNotOptimize(image.pixel(0, 0));
    }
    state.counters["rasters"] = static_cast<double>(platform::PictureRasters::instance().rasterCount());
}
BENCHMARK(BM_LoadSkinsAndDrawEveryClassWithItsPictures)->Unit(benchmark::kMillisecond);

void BM_LoadLanguage(benchmark::State& state) {
    const auto file = platform::AssetsRoot::path() / "lan/EN.xml";
    for (auto _ : state) kestoria::Language::setXML(platform::FileText::read(file).value_or(""));
}
BENCHMARK(BM_LoadLanguage)->Unit(benchmark::kMillisecond);

void BM_LoadConfiguration(benchmark::State& state) {
    const auto file = platform::AssetsRoot::path() / "config/GameConfig_KV_EN.xml";
    for (auto _ : state) kestoria::ConfigUtils::setXML(platform::FileText::read(file).value_or(""));
}
BENCHMARK(BM_LoadConfiguration)->Unit(benchmark::kMillisecond);

}  // namespace

