// The test programs' main: tells the runtime the app's defaults as the client's main does, then
// runs the tests.
#include "BuildInfo.h"
#include "platform/io/AssetsRoot.h"
#include "platform/storage/DataDirectory.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    platform::AssetsRoot::setDefault(KESTORIA_SOURCE_ASSETS, "KESTORIA_ASSETS");
    platform::DataDirectory::setAppFolder("kestoria");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
