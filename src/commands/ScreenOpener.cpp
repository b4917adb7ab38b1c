#include "commands/ScreenOpener.h"

#include "classes/ViewController.h"
#include "platform/core/SingletonReset.h"

namespace kestoria {

namespace {

std::vector<ScreenOpener::Conquest>& record();

void clearRecord() { record().clear(); }

std::vector<ScreenOpener::Conquest>& record() {
    static std::vector<ScreenOpener::Conquest> opened;
    [[maybe_unused]] static const bool resetRegistered = (platform::SingletonReset::add(&clearRecord), true);
    return opened;
}

}  // namespace

void ScreenOpener::showConquest(const std::string& mapId, const platform::Value& fields) {
    auto& opened = record();
    if (opened.size() >= MAX_KEPT) opened.erase(opened.begin());
    opened.push_back(Conquest{mapId, fields});
    ViewController::Instance().showConquest(mapId, fields);
}

const std::vector<ScreenOpener::Conquest>& ScreenOpener::conquests() { return record(); }

}  // namespace kestoria
