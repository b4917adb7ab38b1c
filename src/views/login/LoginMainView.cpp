#include "views/login/LoginMainView.h"

#include "views/create/CreateStep1.h"

namespace kestoria {

LoginMainView::LoginMainView(bool reLogin, bool autoLogin) : reLogin_(reLogin), autoLogin_(autoLogin) {
    setView("login.LoginMainMC");
    if (reLogin_ || !autoLogin_) addChild(createView());
}

const std::shared_ptr<CreateStep1>& LoginMainView::createView() {
    if (!createView_) createView_ = std::make_shared<CreateStep1>(reLogin_);
    return createView_;
}

void LoginMainView::destroy() {
    if (createView_) createView_->destroy();
    createView_.reset();
    BaseView::destroy();
}

}  // namespace kestoria
