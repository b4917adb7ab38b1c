/*
 * Lookups over the hero lists that skip null entries and change nothing. Searches are linear and
 * stop at the first match.
 */
#include "models/train/TrainDataProxy.h"

#include "models/train/HeroIdEcho.h"

#include <algorithm>

namespace kestoria {

std::int32_t TrainDataProxy::currTrainNum() const {
    return static_cast<std::int32_t>(
        std::count_if(heros.begin(), heros.end(), [](const std::shared_ptr<HeroInfo>& h) { return h && h->IsTrain; }));
}

std::shared_ptr<HeroInfo> TrainDataProxy::findHero(const Heroes& list, std::string_view id) {
    const auto it = std::find_if(list.begin(), list.end(),
                                 [&](const std::shared_ptr<HeroInfo>& h) { return h && h->Id == id; });
    return it == list.end() ? nullptr : *it;
}

std::shared_ptr<HeroInfo> TrainDataProxy::echoedHero(std::uint32_t commandId) const {
    // The command id is first turned back into a hero id; no id, or no own hero with it, gives
    // null.
    const auto id = HeroIdEcho::heroIdOf(commandId);
    return id ? findHero(heros, *id) : nullptr;
}

}  // namespace kestoria
