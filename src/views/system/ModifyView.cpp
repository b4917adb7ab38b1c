/*
 * Turns three typed passwords into one change request. confirm() checks the texts locally, sends
 * digests instead of the texts and keeps the new digest in newDigest_. Nothing stored changes
 * until the success event reaches onModified(), which makes that digest the current one.
 */
#include "views/system/ModifyView.h"

#include "Global.h"
#include "classes/GameDefine.h"
#include "net/CommandCodes.h"
#include "platform/system/Md5.h"
#include "platform/text/TextField.h"
#include "utils/Cookie.h"
#include "utils/Language.h"
#include "utils/ObjectUtils.h"

#include <utility>

namespace kestoria {

using namespace CommandCodes;
using D = GameDefine;

namespace {

enum Entry : std::size_t { ORIGINAL, NEW, REPEATED };

constexpr std::pair<std::string_view, std::string_view> TEXTS[] = {
    {"SoriginTxt", "2012,06016"}, {"SnewTxt", "2012,06017"},  {"SreenterTxt", "2012,06018"},
    {"pwInfo", "2012,06039"},     {"repwInfo", "2012,06039"},
};

}  // namespace

// The entries are named in the order of Entry, whose values typed() is given.
ModifyView::ModifyView() : AccountForm(SKIN, {"originTxt", "newTxt", "reenterTxt"}) {
    for (const auto& [field, id] : TEXTS) Language::setTxtByLanID(dis<platform::TextField>(field).get(), id);
    listen(D::EVENT_MODIFY_PASSWORD, &ModifyView::onModified);
}

ModifyView::~ModifyView() = default;

void ModifyView::confirm() {
    const std::string fresh = typed(NEW);
    const std::string repeated = typed(REPEATED);
    if (!followsRule(fresh) || !followsRule(repeated)) return tip("2012,06019");
    if (repeated != fresh) return tip("2012,06020");
    if (fresh == typed(ORIGINAL)) return tip("2012,06032");
    // Kept before the request goes out, because onModified() takes the new password from here.
    newDigest_ = platform::Md5::hexDigest(fresh);
    request(Player::FAMILY, Player::MODIFY_PASSWORD,
            platform::Value::array({platform::Md5::hexDigest(typed(ORIGINAL)), newDigest_}));
}

void ModifyView::leave() { ObjectUtils::removeSelf(this); }

void ModifyView::onModified() {
    tip("2012,06022");
    // With no digest held, as before the first accepted confirm(), the event leaves the stored
    // password alone.
    if (!newDigest_.empty()) {
        Global::USER_PASS = newDigest_;
        Cookie::getInstance().setPassword(newDigest_);
    }
    if (entries_) entries_->empty();
}

void ModifyView::destroy() {
    newDigest_.clear();
    AccountForm::destroy();
}

}  // namespace kestoria
