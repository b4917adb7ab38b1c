/*
 * Builds the rows of the cooldown lists from the player's data. getCdData() returns the general
 * rows, made by generalRow() from the GENERAL table, and on the way has buildSlots() refill
 * buildData_ with a row for each building slot and a summary. Rows carry their own callbacks,
 * which run later, at a tap; those that speed up a cooldown read the player's data again at that
 * moment. Every paid action passes through ask(), so its request leaves only after the player
 * agrees.
 */
#include "views/main/CdFactory.h"

#include "classes/ModelLocator.h"
#include "classes/ViewController.h"
#include "models/PlayerProxy.h"
#include "models/SystermProxy.h"
#include "models/protocol/CDProtocol.h"
#include "models/protocol/IconProtocol.h"
#include "models/protocol/UIShowProtocol.h"
#include "net/CommandCodes.h"
#include "utils/FieldReader.h"
#include "utils/Language.h"
#include "utils/ObjectUtils.h"
#include "views/AlertController.h"
#include "views/base/ScreenKit.h"
#include "views/component/Countdown.h"

#include <array>
#include <string>
#include <string_view>

namespace kestoria {

using namespace CommandCodes;

namespace {

// More than this many seconds left: the cooldown runs.
constexpr double RUNNING = 1;

PlayerProxy& player() { return ModelLocator::Instance().playerProxy(); }

// Asks whether to pay the price; OK sends the request, CANCEL does nothing.
void ask(std::string_view questionId, std::int32_t price, std::uint32_t command2, platform::Value fields) {
    // The callback runs after this function has returned, so it holds its own copies of the
    // command and the fields.
    AlertController::show(Language::getLanguage(questionId, {price}), "", AlertController::OK | AlertController::CANCEL,
                          [command2, fields] { ScreenKit::request(Player::FAMILY, command2, fields); });
}

void speedUp(std::int32_t kind, std::int32_t slot, std::int32_t (*price)(double), double secondsLeftNow) {
    // The price functions take minutes: 150 seconds left are priced as 2.5. The request names the
    // cooldown by kind and slot, where general rows send slot 0 and building slots count from 1.
    ask("2012,07021", price(secondsLeftNow / 60), Player::SPEED_UP, platform::Value::array({kind, slot}));
}

std::shared_ptr<platform::DisplayObject> iconOf(const IconProtocol& row) {
    return ObjectUtils::GetInstanceByClassName(row.iconClassName());
}

// A general row: what it shows, where its tap leads and how its speed-up is priced.
struct General {
    const UIShowProtocol* feature;  // null: listed only while running
    const IconProtocol* icon;
    std::string_view idleId;
    std::string_view availableIdleId;  // the idle text while the activity is available, when it has one
    std::string_view runningId;
    std::string_view backId;
    std::string_view linkType;
    void (*open)();
    std::int32_t kind;
    std::int32_t (*price)(double minutes);
    double PlayerProxy::*end;
    bool PlayerProxy::*isAdd;
    bool PlayerProxy::*available;  // chooses the idle text, when it has one
};

// The order here is the order of the rows in the list. The first entry has no feature and no
// opener, so it is listed only while running and never links anywhere; its empty idle text is
// therefore never looked up.
const std::array<General, 5> GENERAL{{
    {nullptr, &IconProtocol::ICON_S040, "", "", "2012,13017", "", "", nullptr, CDProtocol::CD_ORDER,
     &CDProtocol::getOrderCdCost, &PlayerProxy::CD_Battle, &PlayerProxy::CD_Battle_IsAdd, nullptr},
    {&UIShowProtocol::SMELTING, &IconProtocol::ICON_S043, "2012,13002", "", "2012,13003", "2012,13002", "Smelting",
     [] { ViewController::Instance().showGovernView(4); }, CDProtocol::CD_SMELTING, &CDProtocol::getSmeltingCdCost,
     &PlayerProxy::CD_Smelting, &PlayerProxy::CD_Smelting_IsAdd, nullptr},
    {&UIShowProtocol::LEVY, &IconProtocol::ICON_S025, "2012,13006", "2012,13005", "2012,13007", "2012,13005", "tax",
     [] { ViewController::Instance().showGovernView(0); }, CDProtocol::CD_COLLECTION, &CDProtocol::getLevyCdCost,
     &PlayerProxy::CD_Collect, &PlayerProxy::CD_Collect_IsAdd, &PlayerProxy::CD_Collect_Availale},
    {&UIShowProtocol::TECH, &IconProtocol::ICON_S026, "2012,13008", "", "2012,13009", "2012,13008", "tech",
     [] { ViewController::Instance().showArmyView(2); }, CDProtocol::CD_TECHNOLOGY, &CDProtocol::getTechCdCost,
     &PlayerProxy::CD_Tech, &PlayerProxy::CD_Tech_IsAdd, nullptr},
    {&UIShowProtocol::TRAINING, &IconProtocol::ICON_S027, "", "", "", "", "train",
     [] { ViewController::Instance().showHeroView(2); }, CDProtocol::CD_TRAIN, &CDProtocol::getTrainCdCost,
     &PlayerProxy::CD_Inspre, &PlayerProxy::CD_Inspre_IsAdd, nullptr},
}};

// Must stay the index of the training entry in GENERAL; if the entries are moved, the wrong row
// would show the training count.
constexpr std::size_t TRAINING_ROW = 4;

std::shared_ptr<CDBarParas> generalRow(const General& g, bool training) {
    const PlayerProxy& p = player();
    const double left = Countdown::secondsUntil(p.*(g.end));
    // Exactly 1 second left already counts as idle, as does an end that has passed.
    const bool running = left > RUNNING;
    if (!g.feature && !running) return nullptr;
    auto row = std::make_shared<CDBarParas>();
    row->icon = iconOf(*g.icon);
    row->isAdd = p.*(g.isAdd);
    row->islink = g.open != nullptr;
    row->linkType = std::string(g.linkType);
    if (g.open) row->linkFun = [open = g.open](const CDBarParas&) { open(); };
    if (training) {
        // The training row shows a count in place of a text, such as 2/5 after its caption, and
        // shows it whether or not the cooldown runs. Its text ids in the table are empty for that
        // reason.
        const std::string count = Language::getLanguage("2012,13010") + std::to_string(p.CD_Train) + "/" +
                                  std::to_string(p.CD_Train_Max);
        row->label = count + " ";
        row->labelBack = count;
    } else {
        const bool available = g.available && p.*(g.available);
        // Running wins over available. For the levy row that means 2012,13007 while running,
        // 2012,13005 when idle and available, and 2012,13006 when idle and not available.
        row->label = Language::getLanguage(running ? g.runningId : available ? g.availableIdleId : g.idleId);
        row->labelBack = Language::getLanguage(g.backId);
    }
    // An idle row ends here, without a timer or a speed-up button.
    if (!running) return row;
    row->timer = left;
    row->isShowBtn = true;
    // Priced from the end held at the tap: the price falls as the cooldown runs.
    row->btnCallBack = [&g](const CDBarParas&) {
        speedUp(g.kind, 0, g.price, Countdown::secondsUntil(player().*(g.end)));
    };
    return row;
}

}  // namespace

CdFactory::Rows CdFactory::getCdData() {
    const SystermProxy& features = ModelLocator::Instance().systerProxy();
    Rows rows;
    for (std::size_t i = 0; i < GENERAL.size(); ++i) {
        const General& g = GENERAL[i];
        // Features the player is not shown yet get no row; an entry without a feature skips this
        // test and is judged by generalRow().
        if (g.feature && !features.isShowUI(g.feature->id())) continue;
        if (auto row = generalRow(g, i == TRAINING_ROW)) rows.push_back(std::move(row));
    }
    buildSlots();
    return rows;
}

// A slot is read as [open flag, end time, isAdd]. The rows keep the order of the slots, and the
// summary comes last, so buildData_ holds one row more than there are slots; without slots it
// holds the summary alone, with 0 / 0.
void CdFactory::buildSlots() {
    buildData_.clear();
    const platform::Value slots = FieldReader::table(player().CD_Build);
    const std::size_t count = slots.isArray() ? slots.size() : 0;
    std::int32_t open = 0;
    std::int32_t busy = 0;
    // Closed rows are gathered here and get their callback after the loop, because the price
    // depends on how many slots are open in total.
    std::vector<std::shared_ptr<CDBarParas>> closed;
    for (std::size_t i = 0; i < count; ++i) {
        const platform::Value slot = slots[i];
        const auto index = static_cast<std::int32_t>(i);
        auto row = std::make_shared<CDBarParas>();
        row->icon = iconOf(IconProtocol::ICON_S028);
        // The index counts from 0 here; the requests below add 1 to it.
        row->extra.set("index", index);
        if (FieldReader::isTrue(slot[0])) {
            ++open;
            row->label = Language::getLanguage("2012,13011");
            const double left = Countdown::secondsUntil(FieldReader::number(slot[1]));
            if (left > RUNNING) {
                // A busy slot is also an open one, so the summary never shows more busy slots than
                // open ones.
                ++busy;
                row->label = Language::getLanguage("2012,13012");
                row->timer = left;
                row->isAdd = FieldReader::isTrue(slot[2]);
                row->labelBack = Language::getLanguage("2012,13011");
                row->isShowBtn = true;
                // The end is read again from the slot as it stands at the tap.
                row->btnCallBack = [i, index](const CDBarParas&) {
                    const platform::Value now = FieldReader::table(player().CD_Build);
                    // The table may have been replaced since the row was built, so the index is
                    // checked again; a slot that is gone counts with an end of 0.
                    const double end = now.isArray() && i < now.size() ? FieldReader::number(now[i][1]) : 0;
                    speedUp(CDProtocol::CD_BUIDING, index + 1, &CDProtocol::getBuildingCdCost,
                            Countdown::secondsUntil(end));
                };
            }
        } else {
            row->label = Language::getLanguage("2012,13013");
            row->islink = true;
            row->linkType = "buiding";
            // Shares the row with buildData_, so the callback set after the loop reaches the row
            // that is shown. The copy must be taken before the move below.
            closed.push_back(row);
        }
        buildData_.push_back(std::move(row));
    }
    // One price for every closed slot: that of the next slot to open.
    const auto& prices = SystermProxy::openBuildingPrice;
    // The number of open slots is the index of the next price: with 2 of 5 slots open, all three
    // closed rows ask prices[2]. Past the end of the table the price is 0.
    const std::int32_t price = open >= 0 && static_cast<std::size_t>(open) < prices.size() ? prices[open] : 0;
    for (const auto& row : closed) {
        const std::int32_t slot = FieldReader::toWhole(row->extra["index"]) + 1;
        // Price and slot are copied into the callback, so the question names the price found when
        // the rows were built.
        row->linkFun = [price, slot](const CDBarParas&) {
            ask("2012,23056", price, Player::OPEN_BUILD_QUEUE, platform::Value::array({slot}));
        };
    }
    auto summary = std::make_shared<CDBarParas>();
    summary->icon = iconOf(IconProtocol::ICON_S028);
    summary->label = Language::getLanguage("2012,13014") + "  " + std::to_string(busy) + " / " + std::to_string(open);
    buildData_.push_back(std::move(summary));
}

}  // namespace kestoria
