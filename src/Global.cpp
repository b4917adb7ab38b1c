#include "Global.h"

#include "platform/core/SingletonReset.h"
#include "utils/ConfigUtils.h"

namespace kestoria {

namespace {

constexpr std::string_view initialVersion = "1.1.1";

std::string api;
std::optional<std::string> defaultFont;

}  // namespace

std::string Global::Version{initialVersion};
std::string Global::USER_NAME;
std::string Global::USER_PASS;
std::optional<ServerInfo> Global::SEVER_INFO;

namespace {

[[maybe_unused]] const bool resetRegistered = (platform::SingletonReset::add([] {
                                                   Global::Version = std::string(initialVersion);
                                                   Global::USER_NAME.clear();
                                                   Global::USER_PASS.clear();
                                                   Global::SEVER_INFO.reset();
                                                   api.clear();
                                                   defaultFont.reset();
                                               }),
                                               true);

}  // namespace

std::string Global::API() {
    if (api.empty()) api = ConfigUtils::getText("API");
    return api;
}

std::string Global::DefaultFont() {
    if (!defaultFont) defaultFont = ConfigUtils::getText("DefaultFont");
    return *defaultFont;
}

}  // namespace kestoria
