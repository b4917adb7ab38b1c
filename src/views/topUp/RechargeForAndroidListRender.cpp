/*
 * Draws one payment way as a row, turning the key in its record into a caption. The constructor
 * runs init once to set up the buy button and hide it; showData may then run for each new record,
 * and destroy releases the button before the base class.
 */
#include "views/topUp/RechargeForAndroidListRender.h"

#include "platform/text/TextField.h"
#include "utils/FieldReader.h"
#include "utils/Language.h"
#include "views/component/TextButton.h"
#include "views/topUp/RechargeForAndroidView.h"

namespace kestoria {

RechargeForAndroidListRender::RechargeForAndroidListRender(std::shared_ptr<platform::Sprite> skin)
    : RechargeRowRender(std::move(skin)) {
    // Named with its class because virtual calls inside a constructor do not reach further derived
    // classes; this version is the one that runs.
    RechargeForAndroidListRender::init();
}

RechargeForAndroidListRender::~RechargeForAndroidListRender() = default;

void RechargeForAndroidListRender::init() {
    buyBtn_ = TextButton::labelled(childOf<platform::Sprite>("buyBtn"), "2012,09019");
    if (buyBtn_) buyBtn_->skin()->setVisible(false);
}

void RechargeForAndroidListRender::showData() {
    if (_data.isNull()) {
        clear();
        return;
    }
    if (!skin()) return;
    skin()->setVisible(true);
    const std::string key = FieldReader::text(_data.value());
    // The Alipay caption is the text itself, while the Paypal one is a language id that has to be
    // looked up. Another key gives an empty caption.
    const std::string caption = key == RechargeForAndroidView::Alipay_BTN  ? std::string(ALIPAY_CAPTION)
                                : key == RechargeForAndroidView::Paypal_BTN ? Language::getLanguage(PAYPAL_CAPTION)
                                                                            : std::string();
    setText(childOf<platform::TextField>("introTxt").get(), caption);
    setText(childOf<platform::TextField>("priceTxt").get(), "");
    setText(childOf<platform::TextField>("rubyTxt").get(), "");
}

void RechargeForAndroidListRender::destroy() {
    if (buyBtn_) buyBtn_->destroy();
    buyBtn_.reset();
    RechargeRowRender::destroy();
}

}  // namespace kestoria
