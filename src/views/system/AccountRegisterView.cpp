/*
 * Binds an account name and password to the current player. confirm() checks the input and sends
 * the request, and the success event runs onBound later. That handler receives no data, so
 * boundName_ and boundDigest_ carry what was sent across the wait, the password only as its MD5
 * digest.
 */
#include "views/system/AccountRegisterView.h"

#include "Global.h"
#include "classes/GameDefine.h"
#include "classes/ModelLocator.h"
#include "models/PlayerProxy.h"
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

// Indexes of the masked entries, in the order in which the constructor names them.
enum Entry : std::size_t { PASSWORD, VERIFY };

constexpr std::pair<std::string_view, std::string_view> TEXTS[] = {
    {"SaccountTxt", "2012,20004"},  {"SpasswordTxt", "2012,20005"},  {"SverifyTxt", "2012,20009"},
    {"accountInfo", "2012,06039"},  {"passwordInfo", "2012,06039"}, {"verifyInfo", "2012,06039"},
};

}  // namespace

AccountRegisterView::AccountRegisterView() : AccountForm(SKIN, {"passwordTxt", "verifyTxt"}) {
    for (const auto& [field, id] : TEXTS) Language::setTxtByLanID(dis<platform::TextField>(field).get(), id);
    nameTxt_ = dis<platform::TextField>("accountTxt");
    if (nameTxt_) {
        nameTxt_->setType(platform::TextFieldType::Input);
        // The field limits the length and the characters while typing, but not the minimum length,
        // so confirm() still has to apply followsRule.
        nameTxt_->setMaxChars(static_cast<int>(MAX_CHARS));
        nameTxt_->setRestrict(std::string(NAME_CHARS));
    }
    listen(D::EVENT_BIND_ACCOUNT_SUCCESS, &AccountRegisterView::onBound);
}

AccountRegisterView::~AccountRegisterView() = default;

void AccountRegisterView::show() {
    if (entries_) entries_->show();
}

void AccountRegisterView::hide() {
    if (entries_) entries_->hide();
    ObjectUtils::removeSelf(this);
}

void AccountRegisterView::confirm() {
    const std::string name = nameTxt_ ? nameTxt_->text() : std::string();
    const std::string password = typed(PASSWORD);
    // The first check that fails shows its tip and returns, which leaves the form open and sends
    // nothing.
    if (!followsRule(name)) return tip("2012,06019");
    if (!followsRule(password)) return tip("2012,20011");
    if (typed(VERIFY) != password) return tip("2012,06020");
    hide();
    // Stored before the request, so that onBound uses the values sent, whatever the fields hold by
    // then.
    boundName_ = name;
    boundDigest_ = platform::Md5::hexDigest(password);
    // USER_PASS is still the old digest here; onBound replaces it only after success.
    request(Player::FAMILY, Player::BIND_ACCOUNT, platform::Value::array({Global::USER_PASS, name, boundDigest_}));
}

void AccountRegisterView::onBound() {
    // Removed first, so the steps below run once for this form.
    unlisten(D::EVENT_BIND_ACCOUNT_SUCCESS, &AccountRegisterView::onBound);
    ModelLocator::Instance().playerProxy().Passport = boundName_;
    Global::USER_NAME = boundName_;
    Global::USER_PASS = boundDigest_;
    auto& cookie = Cookie::getInstance();
    cookie.setUserName(boundName_);
    cookie.setPassword(boundDigest_);
    // The Account tab makes the same request at its start, and its onBindInfo uses the state to
    // swap the register button for the modify button.
    request(Player::FAMILY, Player::BIND_INFO);
    tip("2012,06022");
}

void AccountRegisterView::destroy() {
    boundDigest_.clear();
    nameTxt_.reset();
    AccountForm::destroy();
}

}  // namespace kestoria
