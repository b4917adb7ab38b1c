/*
 * Turns a named text field of a skin into an input for digits, and reads it back as a number or as
 * text.
 */
#include "views/maid/info/DigitInput.h"

#include "platform/text/TextField.h"
#include "utils/FieldReader.h"
#include "views/base/BaseView.h"

#include <string>

namespace kestoria {

// Gives null when the view has no such text field; value() and text() both accept that null.
std::shared_ptr<platform::TextField> DigitInput::on(const BaseView& view, std::string_view name, int maxChars,
                                                    std::string_view start) {
    auto field = view.dis<platform::TextField>(name);
    if (!field) return nullptr;
    field->setType(platform::TextFieldType::Input);
    // With 0 the field keeps the limit it already has.
    if (maxChars > 0) field->setMaxChars(maxChars);
    field->setRestrict(std::string("0-9"));
    field->setText(start);
    return field;
}

std::int32_t DigitInput::value(const platform::TextField* field) {
    return field ? FieldReader::toWhole(platform::Value(field->text())) : 0;
}

std::string DigitInput::text(const platform::TextField* field) { return field ? field->text() : std::string(); }

}  // namespace kestoria
