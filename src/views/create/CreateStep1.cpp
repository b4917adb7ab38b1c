#include "views/create/CreateStep1.h"

namespace kestoria {

CreateStep1::CreateStep1(bool isReLogin) : isReLogin_(isReLogin) { setView("create.loginMC"); }

}  // namespace kestoria
