/*
 * Holds server replies in public fields, most of them a platform::Value that starts as an empty
 * list. Whoever receives a reply assigns it to its field, and readers take it from there; there
 * are no methods, checks or signals, so a reader has to learn by other means that a field has
 * changed. A new reply replaces the one before it, and until then the old one stays readable. A
 * screen that reads before its own answer has arrived may therefore see the result of an earlier
 * request.
 */
#pragma once

#include "platform/core/Value.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kestoria {

// The declaration is enough here because a shared_ptr may point to an incomplete type; code that
// creates a record or reads its members needs the full definition.
class TechInfo;

// The last reply of most requests of governing, equipment, quests, rank, mail, guild and trade,
// each kept as it arrived for the screen that sent the request. A plain holder: every list
// starts as an empty list of its own, and nothing clears a field.
class CollectionProxy {
public:
    // Nothing ties this flag to the newMail list: storing that list does not raise it, and setting
    // it does not touch the list.
    bool hasNewMail = false;
    // Kept as text, unlike disenchantBerylsGot, so it starts as "" rather than 0 and has to be
    // converted before any arithmetic.
    std::string reverseBerylsGot;
    std::int32_t disenchantBerylsGot = 0;
    // A false here can mean a stored false or that nothing has been stored yet.
    bool inspireResult = false;
    // The initialiser matters for this and every other Value field: a default Value is null, not a
    // list. An empty list still does not show whether a reply has come, since a reply may itself
    // be empty.
    platform::Value upCollectiondataInfo = platform::Value::array();
    platform::Value providenUpdata = platform::Value::array();
    platform::Value upgradeInfo = platform::Value::array();
    platform::Value drawSalary = platform::Value::array();
    platform::Value contributeJg = platform::Value::array();
    platform::Value collectionEvent = platform::Value::array();
    // The caravan fields are kept by kind of reply, with room for one each. A second
    // caravanPassChange takes the place of the first, so a reader that needs both must take the
    // first in time.
    platform::Value caravanData = platform::Value::array();
    platform::Value caravanPassChange = platform::Value::array();
    platform::Value caravanAcceptBack = platform::Value::array();
    platform::Value caravanRefuseBack = platform::Value::array();
    platform::Value caravanCancelApplay = platform::Value::array();
    platform::Value forcePass = platform::Value::array();
    platform::Value carvanBack = platform::Value::array();
    platform::Value belongData = platform::Value::array();
    platform::Value belongDrop = platform::Value::array();
    platform::Value storageupdata = platform::Value::array();
    platform::Value strengthEquipBack = platform::Value::array();
    platform::Value equipDegraBack = platform::Value::array();
    // Storage and strength replies have separate fields for bind, upbind and cancel, so an answer
    // for one does not overwrite the answer for the other.
    platform::Value equipStorageBindBack = platform::Value::array();
    platform::Value equipStengthBindBack = platform::Value::array();
    platform::Value equipStorageUpbindBack = platform::Value::array();
    platform::Value equipStrengthUpbindBack = platform::Value::array();
    platform::Value equipCanelStorageBindBack = platform::Value::array();
    platform::Value equipCanelStrengthBindBack = platform::Value::array();
    platform::Value storageupdatelist = platform::Value::array();
    platform::Value shopupdatelist = platform::Value::array();
    platform::Value marketdatelist = platform::Value::array();
    platform::Value buyplacereturn = platform::Value::array();
    platform::Value sellequipback = platform::Value::array();
    platform::Value buyequipback = platform::Value::array();
    platform::Value buyMarketEquipBack = platform::Value::array();
    platform::Value accredList = platform::Value::array();
    platform::Value accredBack = platform::Value::array();
    platform::Value accredGetEquipBack = platform::Value::array();
    platform::Value accredSellBack = platform::Value::array();
    platform::Value claimTempEquipBack = platform::Value::array();
    // Storing deleteMailBack or saveMailBack leaves this list as it was; it changes only when it
    // is assigned or edited itself.
    platform::Value getMailList = platform::Value::array();
    platform::Value openMailback = platform::Value::array();
    platform::Value saveMailBack = platform::Value::array();
    platform::Value deleteMailBack = platform::Value::array();
    platform::Value sendMailBack = platform::Value::array();
    platform::Value sendMailDatas = platform::Value::array();
    platform::Value newMail = platform::Value::array();
    platform::Value collectionSoliders = platform::Value::array();
    platform::Value cropsDatas = platform::Value::array();
    platform::Value cropsCreate = platform::Value::array();
    platform::Value cropsApply = platform::Value::array();
    platform::Value cropsExit = platform::Value::array();
    platform::Value cropsCancelJoin = platform::Value::array();
    platform::Value members = platform::Value::array();
    platform::Value upgradeJop = platform::Value::array();
    platform::Value leaveWords = platform::Value::array();
    // Separate from the records in techsData: assigning one does not rebuild the other, so code
    // that changes both must keep them in step.
    platform::Value techs = platform::Value::array();
    // The guild technologies of 301/6 as records, one per row of its field 4.
    std::vector<std::shared_ptr<TechInfo>> techsData;
    platform::Value contributeCoins = platform::Value::array();
    platform::Value setDefaultTech = platform::Value::array();
    platform::Value cropsInstance = platform::Value::array();
    platform::Value upgradeDecodeLevel = platform::Value::array();
    platform::Value applyListData = platform::Value::array();
    platform::Value cropsNotice = platform::Value::array();
    platform::Value applyPrimit = platform::Value::array();
    platform::Value applyRejust = platform::Value::array();
    platform::Value transCrops = platform::Value::array();
    platform::Value kickCrops = platform::Value::array();
    platform::Value cropsBtnMsg = platform::Value::array();
    // The main and day tasks have separate sets of fields. An accept, cancel or complete reply
    // stored below does not alter the task list of its set.
    platform::Value task_mainTaskData = platform::Value::array();
    platform::Value task_dayTaskData = platform::Value::array();
    platform::Value task_mainAccetp = platform::Value::array();
    platform::Value task_mainCencel = platform::Value::array();
    platform::Value task_mainComplete = platform::Value::array();
    platform::Value task_dayAccetp = platform::Value::array();
    platform::Value task_dayCancel = platform::Value::array();
    platform::Value task_dayComplete = platform::Value::array();
    platform::Value task_refresh_by_ruby = platform::Value::array();
    platform::Value associationListData = platform::Value::array();
    platform::Value associationData = platform::Value::array();
    platform::Value tradeSuccessData = platform::Value::array();
    platform::Value businessLeagueData = platform::Value::array();
    // No time or request number is kept beside a reply, so these fields alone cannot show whether
    // this list or enchantResult was stored later.
    platform::Value enchantUpdateList = platform::Value::array();
    platform::Value enchantResult = platform::Value::array();
};

}  // namespace kestoria
