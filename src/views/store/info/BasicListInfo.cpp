/*
 * Chooses the bind button's caption from the bind state, looking the text up on each call.
 */
#include "views/store/info/BasicListInfo.h"

#include "utils/Language.h"

namespace kestoria {

std::string BasicListInfo::bindCaption(std::int32_t bindState) {
    if (bindState == 0) return Language::getLanguage("2012,07011");
    if (bindState == 1) return Language::getLanguage("2012,07016");
    return {};
}

}  // namespace kestoria
