/*
 * Creates the thirteen state proxies and answers Instance() from one file-local pointer. The
 * constructor sets that pointer once the proxies exist and the destructor clears it, so an app
 * that constructs its own locator before the first Instance() call is the one callers get. Once
 * Instance() has made one, constructing another throws.
 */
#include "classes/ModelLocator.h"

#include "models/AnnouncementProxy.h"
#include "models/CollectionProxy.h"
#include "models/PlayerProxy.h"
#include "models/SystermProxy.h"
#include "models/fight/FightAreaDataProxy.h"
#include "models/fight/FightGoldDataProxy.h"
#include "models/fight/FightTermDataProxy.h"
#include "models/maid/MaidDataProxy.h"
#include "models/term/TermDataProxy.h"
#include "models/train/HeroInfo.h"
#include "models/train/TrainDataIos.h"
#include "models/train/TrainDataProxy.h"
#include "models/weave/WeaveDataProxy.h"
#include "platform/core/SingletonSlot.h"

#include <stdexcept>

namespace kestoria {

namespace {

// The one that is constructed: the app's, or the slot's when Instance() made it without an app.
ModelLocator* current = nullptr;

}  // namespace

ModelLocator::ModelLocator() {
    // Checked before a proxy is made. The destructor does not run for a constructor that throws,
    // so `current` keeps pointing at the first locator.
    if (current) throw std::logic_error("Class ModelLocator's instance has been created!");
    collectionProxy_ = std::make_unique<CollectionProxy>();
    systerProxy_ = std::make_unique<SystermProxy>();
    playerProxy_ = std::make_unique<PlayerProxy>();
    trainProxy_ = std::make_unique<TrainDataProxy>();
    trainDataIos_ = std::make_unique<TrainDataIos>();
    termProxy_ = std::make_unique<TermDataProxy>();
    fightData_ = std::make_unique<FightTermDataProxy>();
    fightAreaProxy_ = std::make_unique<FightAreaDataProxy>();
    fightGoldProxy_ = std::make_unique<FightGoldDataProxy>();
    maidDataProxy_ = std::make_unique<MaidDataProxy>();
    announcementProxy_ = std::make_unique<AnnouncementProxy>();
    weaveDataProxy_ = std::make_unique<WeaveDataProxy>();
    heroInfoProxy_ = std::make_unique<HeroInfo>();
    // Set last: a proxy whose constructor throws leaves `current` null, and one that calls
    // Instance() from its constructor would not get this object.
    current = this;
}

ModelLocator::~ModelLocator() {
    // Runs before the members are released, so Instance() no longer finds this object while its
    // proxies are destroyed in reverse order.
    if (current == this) current = nullptr;
}

ModelLocator& ModelLocator::Instance() {
    static platform::SingletonSlot<ModelLocator> slot;
    return current ? *current : slot.get([] { return std::make_unique<ModelLocator>(); });
}

}  // namespace kestoria
