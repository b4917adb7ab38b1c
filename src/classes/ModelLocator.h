#pragma once

#include <memory>

namespace kestoria {

class AnnouncementProxy;
class CollectionProxy;
class FightAreaDataProxy;
class FightGoldDataProxy;
class FightTermDataProxy;
class HeroInfo;
class MaidDataProxy;
class PlayerProxy;
class SystermProxy;
class TermDataProxy;
class TrainDataIos;
class TrainDataProxy;
class WeaveDataProxy;

// Holds the thirteen state proxies for the whole run; handlers write them, screens read them.
// One instance: a second construction throws "Class ModelLocator's instance has been created!"
// and leaves the first untouched. No proxy is ever replaced or reset.
class ModelLocator {
public:
    ModelLocator();
    ~ModelLocator();
    ModelLocator(const ModelLocator&) = delete;
    ModelLocator& operator=(const ModelLocator&) = delete;

    // The instance, created on first use when none exists.
    static ModelLocator& Instance();

    [[nodiscard]] CollectionProxy& collectionProxy() const { return *collectionProxy_; }
    [[nodiscard]] SystermProxy& systerProxy() const { return *systerProxy_; }
    [[nodiscard]] PlayerProxy& playerProxy() const { return *playerProxy_; }
    [[nodiscard]] TrainDataProxy& trainProxy() const { return *trainProxy_; }
    [[nodiscard]] TrainDataIos& trainDataIos() const { return *trainDataIos_; }
    [[nodiscard]] TermDataProxy& termProxy() const { return *termProxy_; }
    [[nodiscard]] FightTermDataProxy& fightData() const { return *fightData_; }
    [[nodiscard]] FightAreaDataProxy& fightAreaProxy() const { return *fightAreaProxy_; }
    [[nodiscard]] FightGoldDataProxy& fightGoldProxy() const { return *fightGoldProxy_; }
    [[nodiscard]] MaidDataProxy& maidDataProxy() const { return *maidDataProxy_; }
    [[nodiscard]] AnnouncementProxy& announcementProxy() const { return *announcementProxy_; }
    [[nodiscard]] WeaveDataProxy& weaveDataProxy() const { return *weaveDataProxy_; }
    [[nodiscard]] HeroInfo& heroInfoProxy() const { return *heroInfoProxy_; }

private:
    // In the order of creation.
    std::unique_ptr<CollectionProxy> collectionProxy_;
    std::unique_ptr<SystermProxy> systerProxy_;
    std::unique_ptr<PlayerProxy> playerProxy_;
    std::unique_ptr<TrainDataProxy> trainProxy_;
    std::unique_ptr<TrainDataIos> trainDataIos_;
    std::unique_ptr<TermDataProxy> termProxy_;
    std::unique_ptr<FightTermDataProxy> fightData_;
    std::unique_ptr<FightAreaDataProxy> fightAreaProxy_;
    std::unique_ptr<FightGoldDataProxy> fightGoldProxy_;
    std::unique_ptr<MaidDataProxy> maidDataProxy_;
    std::unique_ptr<AnnouncementProxy> announcementProxy_;
    std::unique_ptr<WeaveDataProxy> weaveDataProxy_;
    std::unique_ptr<HeroInfo> heroInfoProxy_;
};

}  // namespace kestoria
