/*
 * Lists the two payment ways and acts on the one tapped. A tap arrives through RechargePage at
 * onRowTapped, which opens the Alipay page directly or sends the pre-validation request for
 * Paypal; onPreValidated then opens the page or shows the message. The addresses are assembled
 * from the settings, the server code and the user name. The loader belongs to the view, and
 * destroy drops it first.
 */
#include "views/topUp/RechargeForAndroidView.h"

#include "Global.h"
#include "classes/GameApp.h"
#include "classes/ViewController.h"
#include "utils/ConfigUtils.h"
#include "utils/FieldReader.h"
#include "utils/HTTPLoader.h"
#include "utils/InterNet.h"
#include "utils/Language.h"
#include "utils/QueryValue.h"
#include "views/component/list/ScrollListComponet.h"
#include "views/topUp/RechargeForAndroidListRender.h"

namespace kestoria {

namespace {

using platform::Value;

// Two across puts both payment ways side by side on one line.
constexpr int ACROSS = 2;
constexpr int GAP_ACROSS = 12;
constexpr int GAP_DOWN = 20;
// The pre-validation service's own host and port, settings of the configuration.
constexpr std::string_view PAY_CHECK_HOST = "PayCheckHost";
constexpr std::string_view PAY_CHECK_PORT = "PayCheckPort";
constexpr char REPLY_SEPARATOR = ',';

// Begins with its own "&", so it can only follow another parameter, as it does in the three
// addresses.
std::string passport() { return "&Passport=" + QueryValue::encode(Global::USER_NAME); }
// Gives the value alone, without a parameter name: a DefaultLan of "en" makes "KV_en".
std::string gameCode() { return "KV_" + QueryValue::encode(Global::DefaultLan); }

}  // namespace

RechargeForAndroidView::RechargeForAndroidView()
    : RechargePage(SKIN, {IRender::classOf<RechargeForAndroidListRender>(), RechargeForAndroidListRender::SKIN, ACROSS,
                          GAP_ACROSS, GAP_DOWN}) {
    // The list is missing when the skin has no "listBack" clip. Each row's record is just the key,
    // which both the row renderer and onRowTapped compare.
    if (list()) list()->setData(Value::array({Value(Alipay_BTN), Value(Paypal_BTN)}));
    askVipData();
}

RechargeForAndroidView::~RechargeForAndroidView() = default;

std::string RechargeForAndroidView::alipayAddress() {
    return Global::API() + "Recharge_Alipay.aspx?ServerCode=" + QueryValue::encode(GameApp::SeverCode()) + passport();
}

std::string RechargeForAndroidView::preValidateAddress() {
    return "http://" + ConfigUtils::getText(PAY_CHECK_HOST) + ":" + ConfigUtils::getText(PAY_CHECK_PORT) +
           "/_.aspx?Command=PreValidate&GameCode=" + gameCode() + passport();
}

std::string RechargeForAndroidView::paypalAddress() {
    return Global::API() + "Recharge_Paypal.aspx?GameCode=" + gameCode() +
           "&ServerCode=" + QueryValue::encode(GameApp::SeverCode()) + passport();
}

void RechargeForAndroidView::onRowTapped() {
    const IRender* row = list() ? list()->currSelectedItem() : nullptr;
    // A tap with no list, no selected row or an empty record is ignored; so is a key that is
    // neither of the two below.
    if (!row || row->data().isNull()) return;
    const std::string key = FieldReader::text(row->data().value());
    if (key == Alipay_BTN) {
        InterNet::getNewURL(alipayAddress(), &RechargeForAndroidView::browserFailed);
    } else if (key == Paypal_BTN) {
        preValidate();
    }
}

void RechargeForAndroidView::browserFailed() { ViewController::showAlert1(Language::getLanguage(InterNet::CANNOT_OPEN_TEXT)); }

void RechargeForAndroidView::preValidate() {
    if (!loader_) {
        loader_ = std::make_unique<HTTPLoader>();
        // The callback holds a bare pointer to the view, so the loader must not outlive it; being
        // owned by loader_, it does not.
        loader_->completeFun = [this](const std::string& reply) { onPreValidated(reply); };
        // Kept for later taps, which reuse both the loader and this address.
        preValidateUrl_ = preValidateAddress();
    }
    loader_->urlLoader().load(preValidateUrl_);
}

void RechargeForAndroidView::onPreValidated(const std::string& reply) {
    // Only the first comma divides the reply: "0,a,b" gives the flag "0" and the message "a,b".
    // Without a comma the whole reply is the flag and the message is empty.
    const auto comma = reply.find(REPLY_SEPARATOR);
    const std::string flag = reply.substr(0, comma);
    const std::string message = comma == std::string::npos ? std::string() : reply.substr(comma + 1);
    // The flag is compared as a number, not as text. With "1,ok" the payment page opens and "ok"
    // is not shown; with "0,Try later" the alert shows "Try later".
    if (FieldReader::number(Value(flag)) == 1) {
        InterNet::getNewURL(paypalAddress(), &RechargeForAndroidView::browserFailed);
    } else {
        ViewController::showAlert1(message);
    }
}

void RechargeForAndroidView::destroy() {
    // The loader goes with the view: a reply still on its way is never heard.
    loader_.reset();
    RechargePage::destroy();
}

}  // namespace kestoria
