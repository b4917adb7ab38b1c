// The benchmarks' main: tells the runtime the app's defaults as the client's main does, so that a
// benchmark finds the packaged assets from any folder, then runs the benchmarks.
#include "BuildInfo.h"
#include "platform/io/AssetsRoot.h"
#include "platform/storage/DataDirectory.h"

#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
    platform::AssetsRoot::setDefault(KESTORIA_SOURCE_ASSETS, "KESTORIA_ASSETS");
    platform::DataDirectory::setAppFolder("kestoria");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
