/*
 * Copies the assets tree, then rewrites the configuration inside the copy by plain text
 * replacement, so the source folder keeps its own ports.
 */
#include "support/PackagedAssets.h"

#include "platform/io/AssetsRoot.h"
#include "platform/io/FileText.h"

#include <fstream>
#include <string>
#include <string_view>

namespace testsupport {

namespace {

// The web API's authority and the payment check's port in the packaged configuration.
constexpr std::string_view PACKAGED_API = "127.0.0.1:8480";
// The whole element is matched, so the same number elsewhere in the configuration stays as it is.
constexpr std::string_view PACKAGED_PAY_PORT = R"(<item id="PayCheckPort">8481</item>)";
const std::string CONFIG = "config/GameConfig_KV_EN.xml";

std::string replaceAll(std::string text, std::string_view from, const std::string& to) {
    // The search resumes behind the inserted text. With apiPort 8480 the replacement equals the
    // text searched for, and resuming at its start would never end.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

}  // namespace

void PackagedAssets::copyTo(const std::filesystem::path& folder, int apiPort, int payPort) {
    const auto source = platform::AssetsRoot::path();
    std::filesystem::create_directories(folder);
    std::filesystem::copy(source, folder, std::filesystem::copy_options::recursive);
    std::string config = platform::FileText::read(folder / CONFIG).value_or("");
    config = replaceAll(config, PACKAGED_API, "127.0.0.1:" + std::to_string(apiPort));
    config = replaceAll(config, PACKAGED_PAY_PORT, "<item id=\"PayCheckPort\">" + std::to_string(payPort) + "</item>");
    std::ofstream(folder / CONFIG, std::ios::binary | std::ios::trunc) << config;
}

}  // namespace testsupport
