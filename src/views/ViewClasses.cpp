/*
 * Binds text names to view classes in the class registry, so that code holding only a name can
 * have the matching view made. The work is one static function that goes straight down a table,
 * with no branch and no state of its own; what it leaves behind lives in ClassRegistry. Each entry
 * pairs a C++ type with its spelling as a string, and the includes are there to supply those
 * types. The table has to be entered before the first view is asked for by name.
 */
#include "views/ViewClasses.h"

#include "classes/MissonBasicView.h"
#include "platform/assets/ClassRegistry.h"
#include "views/announcement/AnnouncementView.h"
#include "views/area/AreaCityView.h"
#include "views/area/AreaFoodView.h"
#include "views/army/ArmyBaseView.h"
#include "views/army/EnlistView.h"
#include "views/army/FormationView.h"
#include "views/army/RankUpView.h"
#include "views/army/SlaveView.h"
#include "views/army/TechView.h"
#include "views/chat/ChatView.h"
#include "views/conquest/NPCFightInfo.h"
#include "views/create/CreateStep1.h"
#include "views/create/CreateView.h"
#include "views/dialog/DialogView.h"
#include "views/enchant/EnchantBaseView.h"
#include "views/enchant/EnchantView.h"
#include "views/enchant/ReverseView.h"
#include "views/feast/FeastBaseView.h"
#include "views/feast/FeastPrepareView.h"
#include "views/fight/FightNormal.h"
#include "views/fight/FightTerm.h"
#include "views/fight/SliverWarView.h"
#include "views/govern/ConsortiumView.h"
#include "views/govern/GovernBaseView.h"
#include "views/govern/GrainView.h"
#include "views/govern/LevyView.h"
#include "views/govern/SmeltingView.h"
#include "views/govern/ZeppelinView.h"
#include "views/group/ApplyGroupView.h"
#include "views/group/GroupInfoView.h"
#include "views/group/GroupMemberView.h"
#include "views/group/GroupTechView.h"
#include "views/group/GuildBaseView.h"
#include "views/group/JoinGroupView.h"
#include "views/hero/HeroBaseView.h"
#include "views/hero/HeroEquipmentView.h"
#include "views/hero/HeroInfoView.h"
#include "views/hero/HeroPowerUpView.h"
#include "views/hero/HeroRecruitView.h"
#include "views/hero/HeroTrainView.h"
#include "views/leader/LeaderView.h"
#include "views/loader/DataLoadView.h"
#include "views/loader/LoadDataView.h"
#include "views/login/LoginMainView.h"
#include "views/login/LogoutView.h"
#include "views/maid/MaidAutoTask.h"
#include "views/maid/MaidBaseView.h"
#include "views/maid/MaidGameInfo.h"
#include "views/maid/MaidUpgrade.h"
#include "views/maid/info/ChooseEventSreen.h"
#include "views/mail/MailBaseView.h"
#include "views/mail/MailListView.h"
#include "views/mail/MailLookView.h"
#include "views/mail/MailSendView.h"
#include "views/main/AfficheView.h"
#include "views/main/CdListView.h"
#include "views/main/MainCity.h"
#include "views/main/MainView.h"
#include "views/main/UpgradeView.h"
#include "views/mask/GameMask.h"
#include "views/menu/MenuView.h"
#include "views/mission/ActivityView.h"
#include "views/mission/DailyTaskView.h"
#include "views/mission/MainTaskView.h"
#include "views/rank/RankBaseView.h"
#include "views/store/BlackMarketView.h"
#include "views/store/DispatchView.h"
#include "views/store/EnhanceView.h"
#include "views/store/ShopView.h"
#include "views/store/StoreBaseView.h"
#include "views/store/WhseView.h"
#include "views/system/AccountView.h"
#include "views/system/ForumView.h"
#include "views/system/SupportView.h"
#include "views/system/SystemView.h"
#include "views/term/TermView.h"
#include "views/topUp/RechargeBaseView.h"
#include "views/topUp/RechargeForAndroidView.h"
#include "views/topUp/RechargeIntroView.h"
#include "views/worldmap/WorldMapView.h"
#include "views/worship/WorshipView.h"

namespace kestoria {

// Fills the registry one class at a time. To add a view that is made by name, include its header
// above and add a line here with the type and the same spelling in quotes. The compiler checks the
// type but not the string: a slip in the quoted name still builds, and shows only when something
// looks the class up under the right name. Renaming a class therefore means changing both halves
// of its entry, and any place that stores the old name.
void ViewClasses::registerAll() {
    using platform::ClassRegistry;
    // No name occurs twice in the table, so no entry competes with another for a name and the
    // order of the lines carries no meaning. It is alphabetical for the most part, with some
    // related views kept side by side instead.
    ClassRegistry::registerClass<ActivityView>("ActivityView");
    ClassRegistry::registerClass<AfficheView>("AfficheView");
    // This view is complete once constructed: its constructor takes no arguments and asks for the
    // board data itself. The purchase pop-up it opens, AnnouncementFuli, has no entry because
    // AnnouncementView creates it directly with make_shared; a class needs a line here only if it
    // is looked up by name.
    ClassRegistry::registerClass<AnnouncementView>("AnnouncementView");
    ClassRegistry::registerClass<ApplyGroupView>("ApplyGroupView");
    // Construction alone gives an empty region screen. The caller must follow it with show(areaId,
    // blockId), which sets the region and sends the first request.
    ClassRegistry::registerClass<AreaCityView>("AreaCityView");
    // Like AreaCityView, this one needs a call to show(kind) after it is made, since the
    // constructor neither picks farms or mines nor requests a page. Its inner FoodsView and
    // MinesView are built directly by the constructor and so are not entered.
    ClassRegistry::registerClass<AreaFoodView>("AreaFoodView");
    ClassRegistry::registerClass<ArmyBaseView>("ArmyBaseView");
    ClassRegistry::registerClass<BlackMarketView>("BlackMarketView");
    ClassRegistry::registerClass<CdListView>("CdListView");
    ClassRegistry::registerClass<ChatView>("ChatView");
    // The spelling "Sreen" is the class's real name, in the type and in the string alike.
    // Correcting only the string would break lookups that use the name as it stands.
    ClassRegistry::registerClass<ChooseEventSreen>("ChooseEventSreen");
    ClassRegistry::registerClass<ConsortiumView>("ConsortiumView");
    ClassRegistry::registerClass<CreateStep1>("CreateStep1");
    ClassRegistry::registerClass<CreateView>("CreateView");
    ClassRegistry::registerClass<DailyTaskView>("DailyTaskView");
    // Not to be confused with LoadDataView further down: the two are separate classes from the
    // same folder, and swapping their strings would still compile while handing out the wrong
    // view.
    ClassRegistry::registerClass<DataLoadView>("DataLoadView");
    ClassRegistry::registerClass<DialogView>("DialogView");
    ClassRegistry::registerClass<DispatchView>("DispatchView");
    ClassRegistry::registerClass<EnchantBaseView>("EnchantBaseView");
    ClassRegistry::registerClass<EnchantView>("EnchantView");
    ClassRegistry::registerClass<EnhanceView>("EnhanceView");
    ClassRegistry::registerClass<EnlistView>("EnlistView");
    ClassRegistry::registerClass<FeastBaseView>("FeastBaseView");
    ClassRegistry::registerClass<FeastPrepareView>("FeastPrepareView");
    ClassRegistry::registerClass<FormationView>("FormationView");
    ClassRegistry::registerClass<FightNormal>("FightNormal");
    ClassRegistry::registerClass<FightTerm>("FightTerm");
    ClassRegistry::registerClass<GameMask>("GameMask");
    ClassRegistry::registerClass<GovernBaseView>("GovernBaseView");
    ClassRegistry::registerClass<GrainView>("GrainView");
    ClassRegistry::registerClass<GroupInfoView>("GroupInfoView");
    ClassRegistry::registerClass<GroupMemberView>("GroupMemberView");
    ClassRegistry::registerClass<GroupTechView>("GroupTechView");
    ClassRegistry::registerClass<GuildBaseView>("GuildBaseView");
    // Sits among the group views rather than under J, so search for the name instead of relying on
    // the alphabet before adding an entry that may already exist.
    ClassRegistry::registerClass<JoinGroupView>("JoinGroupView");
    ClassRegistry::registerClass<HeroBaseView>("HeroBaseView");
    ClassRegistry::registerClass<HeroEquipmentView>("HeroEquipmentView");
    ClassRegistry::registerClass<HeroInfoView>("HeroInfoView");
    ClassRegistry::registerClass<HeroPowerUpView>("HeroPowerUpView");
    ClassRegistry::registerClass<HeroRecruitView>("HeroRecruitView");
    ClassRegistry::registerClass<HeroTrainView>("HeroTrainView");
    ClassRegistry::registerClass<LeaderView>("LeaderView");
    ClassRegistry::registerClass<LevyView>("LevyView");
    ClassRegistry::registerClass<LoadDataView>("LoadDataView");
    ClassRegistry::registerClass<LoginMainView>("LoginMainView");
    ClassRegistry::registerClass<LogoutView>("LogoutView");
    ClassRegistry::registerClass<MaidAutoTask>("MaidAutoTask");
    ClassRegistry::registerClass<MaidBaseView>("MaidBaseView");
    ClassRegistry::registerClass<MaidGameInfo>("MaidGameInfo");
    ClassRegistry::registerClass<MaidUpgrade>("MaidUpgrade");
    ClassRegistry::registerClass<MailBaseView>("MailBaseView");
    ClassRegistry::registerClass<MailListView>("MailListView");
    ClassRegistry::registerClass<MailLookView>("MailLookView");
    ClassRegistry::registerClass<MailSendView>("MailSendView");
    ClassRegistry::registerClass<MainCity>("MainCity");
    ClassRegistry::registerClass<MainTaskView>("MainTaskView");
    ClassRegistry::registerClass<MainView>("MainView");
    ClassRegistry::registerClass<MenuView>("MenuView");
    // The one class here whose header comes from classes/ and not from views/. Its spelling,
    // "Misson", must also stay the same in type and string.
    ClassRegistry::registerClass<MissonBasicView>("MissonBasicView");
    ClassRegistry::registerClass<NPCFightInfo>("NPCFightInfo");
    ClassRegistry::registerClass<RankBaseView>("RankBaseView");
    ClassRegistry::registerClass<RankUpView>("RankUpView");
    ClassRegistry::registerClass<ReverseView>("ReverseView");
    ClassRegistry::registerClass<RechargeBaseView>("RechargeBaseView");
    // Entered without any platform condition, so the name is known in every build that compiles
    // this table.
    ClassRegistry::registerClass<RechargeForAndroidView>("RechargeForAndroidView");
    ClassRegistry::registerClass<RechargeIntroView>("RechargeIntroView");
    ClassRegistry::registerClass<ShopView>("ShopView");
    // "Sliver" is again the class's own spelling, and lookups have to use it.
    ClassRegistry::registerClass<SliverWarView>("SliverWarView");
    ClassRegistry::registerClass<SlaveView>("SlaveView");
    ClassRegistry::registerClass<SmeltingView>("SmeltingView");
    ClassRegistry::registerClass<StoreBaseView>("StoreBaseView");
    ClassRegistry::registerClass<SystemView>("SystemView");
    // AccountView, SupportView and ForumView follow SystemView because all four come from
    // views/system; this is grouping only and has no effect on lookup.
    ClassRegistry::registerClass<AccountView>("AccountView");
    ClassRegistry::registerClass<SupportView>("SupportView");
    ClassRegistry::registerClass<ForumView>("ForumView");
    ClassRegistry::registerClass<TechView>("TechView");
    ClassRegistry::registerClass<TermView>("TermView");
    ClassRegistry::registerClass<UpgradeView>("UpgradeView");
    ClassRegistry::registerClass<WhseView>("WhseView");
    ClassRegistry::registerClass<WorldMapView>("WorldMapView");
    ClassRegistry::registerClass<WorshipView>("WorshipView");
    ClassRegistry::registerClass<ZeppelinView>("ZeppelinView");
}

}  // namespace kestoria
