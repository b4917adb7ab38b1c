/*
 * Looks the text up on demand, with an empty text_ meaning not found yet.
 */
#include "utils/KeptLanguageText.h"

#include "utils/Language.h"

namespace kestoria {

const std::string& KeptLanguageText::text() const {
    if (text_.empty() && !id_.empty()) text_ = Language::getLanguage(id_);
    return text_;
}

}  // namespace kestoria
