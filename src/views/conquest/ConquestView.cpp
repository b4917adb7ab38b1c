#include "views/conquest/ConquestView.h"

#include <utility>

namespace kestoria {

ConquestView::ConquestView(std::string mapId) : id_(std::move(mapId)) { setView("conquest.ConquestScreen"); }

void ConquestView::setData(std::string name, std::int32_t percent, std::string previousId, std::string previousName,
                           platform::Value nextMaps, platform::Value enemies, bool gift, std::string heroFace,
                           std::string heroName) {
    name_ = std::move(name);
    percent_ = percent;
    previousId_ = std::move(previousId);
    previousName_ = std::move(previousName);
    nextMaps_ = std::move(nextMaps);
    enemies_ = std::move(enemies);
    gift_ = gift;
    heroFace_ = std::move(heroFace);
    heroName_ = std::move(heroName);
}

}  // namespace kestoria
