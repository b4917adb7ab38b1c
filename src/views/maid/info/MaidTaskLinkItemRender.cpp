/*
 * Shows one quick link as a coloured text with a button, and runs the link's chore when the button
 * is tapped. setData() only stores the record; showData() must follow to draw it. A tap reads the
 * stored record again and looks its key up in CHORES, so a new link needs an entry there.
 */
#include "views/maid/info/MaidTaskLinkItemRender.h"

#include "classes/ModelLocator.h"
#include "classes/ViewController.h"
#include "models/maid/MaidDataProxy.h"
#include "models/maid/MaidLinkVO.h"
#include "models/protocol/ColorProtocol.h"
#include "net/CommandCodes.h"
#include "platform/text/TextField.h"
#include "views/base/ScreenKit.h"
#include "views/component/TextButton.h"

#include <array>

namespace kestoria {

using namespace CommandCodes;

namespace {

using platform::Value;

// The maid state's link table, and the Harvest link's row and its place id column.
constexpr std::size_t LINK_TABLE = 10;
constexpr std::size_t HARVEST_ROW = 1;
constexpr std::size_t PLACE_ID = 2;

// The chore of each link, by its key.
struct Chore {
    std::string_view key;
    void (*act)();
};
// The lambdas capture nothing, so they convert to plain function pointers and the table can be
// constexpr.
constexpr std::array<Chore, 5> CHORES{{
    {"Claim", [] { ScreenKit::request(Military::FAMILY, Military::DRAW_SALARY); }},
    {"Harvest",
     [] {
         // Read at the tap and not when the row is drawn, so the place id is that of the newest
         // state, found at state[10][1][2].
         const Value& state = ModelLocator::Instance().maidDataProxy().miadData();
         ScreenKit::request(World::FAMILY, World::RUSH_FARM_SITE, Value::array({state[LINK_TABLE][HARVEST_ROW][PLACE_ID]}));
     }},
    {"Trade", [] { ViewController::Instance().showGovernView(1); }},
    {"Dispatch", [] { ViewController::Instance().showStoreHoseView(3); }},
    {"Smelting", [] { ViewController::Instance().showGovernView(4); }},
}};

}  // namespace

MaidTaskLinkItemRender::MaidTaskLinkItemRender(std::shared_ptr<platform::Sprite> skin) : BaseComponet(std::move(skin)) {
    _btn = TextButton::labelled(childOf<platform::Sprite>("btn_mc"));
    if (_btn) _btn->onTap([this] { onTap(); });
    _label = childOf<platform::TextField>("txt_label");
    // The row starts hidden and stays so until showData() finds a record.
    clear();
}

MaidTaskLinkItemRender::~MaidTaskLinkItemRender() = default;

std::shared_ptr<const MaidLinkVO> MaidTaskLinkItemRender::link() const { return _data.record<MaidLinkVO>(); }

void MaidTaskLinkItemRender::showData() {
    // Clearing first means that a row whose new item has no link record does not keep the previous
    // link on screen.
    clear();
    const auto record = link();
    if (!record || !BaseComponet::skin()) return;
    // Only state 1 counts as ready; a state of 0 or 2, for example, gives red text and a disabled
    // button.
    const bool ready = record->state == 1;
    if (_btn) {
        _btn->setLabel(record->btnLabel);
        _btn->setEnabled(ready);
        _btn->skin()->setVisible(true);
    }
    setLabel(ColorProtocol::getColorHtml(record->label(), ready ? READY_COLOUR : NOT_READY_COLOUR));
    BaseComponet::skin()->setVisible(true);
}

// Hides the row but keeps its record, so a later showData() brings the same link back.
void MaidTaskLinkItemRender::clear() {
    if (!BaseComponet::skin()) return;
    if (_btn) _btn->skin()->setVisible(false);
    setLabel("");
    BaseComponet::skin()->setVisible(false);
}

std::string MaidTaskLinkItemRender::label() const { return _label ? _label->text() : std::string(); }

void MaidTaskLinkItemRender::setLabel(std::string_view text) {
    if (_label) _label->setHtmlText(text);
}

// Keys must match exactly, and the first match ends the search. A tap on a link whose key is not
// in the table does nothing.
void MaidTaskLinkItemRender::onTap() {
    const auto record = link();
    if (!record) return;
    for (const Chore& chore : CHORES) {
        if (chore.key == record->key) {
            chore.act();
            return;
        }
    }
}

void MaidTaskLinkItemRender::destroy() {
    if (_btn) _btn->destroy();
    _btn.reset();
    _label.reset();
    // With the record emptied, link() gives null, so a late showData() or onTap() returns early.
    _data = {};
    BaseComponet::destroy();
}

}  // namespace kestoria
