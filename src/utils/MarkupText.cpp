#include "utils/MarkupText.h"

#include "platform/text/HtmlEntities.h"

namespace kestoria {

std::string MarkupText::escape(std::string_view typed) { return platform::HtmlEntities::escape(typed); }

}  // namespace kestoria
