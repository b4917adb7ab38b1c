#include "views/ViewClasses.h"

#include "platform/assets/ClassRegistry.h"
#include "views/announcement/AnnouncementView.h"
#include "views/chat/ChatView.h"
#include "views/create/CreateStep1.h"
#include "views/create/CreateView.h"
#include "views/fight/FightNormal.h"
#include "views/loader/DataLoadView.h"
#include "views/loader/LoadDataView.h"
#include "views/login/LoginMainView.h"
#include "views/login/LogoutView.h"
#include "views/mail/MailBaseView.h"
#include "views/main/MainCity.h"
#include "views/main/MainView.h"
#include "views/main/UpgradeView.h"
#include "views/mask/GameMask.h"

namespace kestoria {

void ViewClasses::registerAll() {
    using platform::ClassRegistry;
    ClassRegistry::registerClass<AnnouncementView>("AnnouncementView");
    ClassRegistry::registerClass<ChatView>("ChatView");
    ClassRegistry::registerClass<CreateStep1>("CreateStep1");
    ClassRegistry::registerClass<CreateView>("CreateView");
    ClassRegistry::registerClass<DataLoadView>("DataLoadView");
    ClassRegistry::registerClass<FightNormal>("FightNormal");
    ClassRegistry::registerClass<GameMask>("GameMask");
    ClassRegistry::registerClass<LoadDataView>("LoadDataView");
    ClassRegistry::registerClass<LoginMainView>("LoginMainView");
    ClassRegistry::registerClass<LogoutView>("LogoutView");
    ClassRegistry::registerClass<MailBaseView>("MailBaseView");
    ClassRegistry::registerClass<MainCity>("MainCity");
    ClassRegistry::registerClass<MainView>("MainView");
    ClassRegistry::registerClass<UpgradeView>("UpgradeView");
}

}  // namespace kestoria
