#include "views/login/LoginMainView.h"

namespace kestoria {

LoginMainView::LoginMainView(bool reLogin) : reLogin_(reLogin) { setView("login.LoginMainMC"); }

}  // namespace kestoria
