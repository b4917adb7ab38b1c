#pragma once

#include <filesystem>

namespace testsupport {

// A copy of the packaged assets (all of the assets folder) in a folder, with the
// configuration's web addresses pointed at a web API on the given loopback port and the
// payment check at a port of its own, so a run never meets what else listens on the
// packaged ports.
class PackagedAssets {
public:
    static void copyTo(const std::filesystem::path& folder, int apiPort, int payPort);
};

}  // namespace testsupport
