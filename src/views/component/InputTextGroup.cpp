/*
 * Ties a set of native text entries to a form's presence on the stage. The constructor only
 * registers listeners; arrival leads to show(), which creates what is missing, and departure to
 * hide(). fields_ and entries_ run in parallel, so an index means the same field in both, and an
 * entry not made stays null.
 */
#include "views/component/InputTextGroup.h"

#include "platform/events/Event.h"
#include "platform/text/TextField.h"
#include "views/base/BaseView.h"

namespace kestoria {

// entries_ takes its length from the member fields_, as the parameter has been moved from; this
// relies on fields_ being declared first in the class.
InputTextGroup::InputTextGroup(BaseView& form, std::vector<Field> fields, bool emptyOnArrival)
    : form_(&form), fields_(std::move(fields)), entries_(fields_.size()), emptyOnArrival_(emptyOnArrival) {
    form_->addEventListener(platform::Event::ADDED_TO_STAGE, this, &InputTextGroup::onArrival);
    form_->addEventListener(platform::Event::REMOVED_FROM_STAGE, this, &InputTextGroup::hide);
}

InputTextGroup::~InputTextGroup() { destroy(); }

std::string InputTextGroup::text(std::size_t i) const {
    const InputText* entry = at(i);
    return entry ? entry->text() : std::string();
}

void InputTextGroup::onArrival() {
    show();
    if (emptyOnArrival_) empty();
}

void InputTextGroup::show() {
    if (!form_) return;
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        if (!entries_[i]) {
            auto placeholder = form_->dis<platform::TextField>(fields_[i].placeholder);
            // A missing placeholder leaves its slot null without shifting the others, and the next
            // show() looks for it again.
            if (!placeholder) continue;
            InputText::Options options;
            options.password = fields_[i].password;
            entries_[i] = std::make_unique<InputText>(std::move(placeholder), options);
        }
        entries_[i]->show();
    }
}

void InputTextGroup::hide() {
    for (auto& entry : entries_) {
        if (entry) entry->hide();
    }
}

void InputTextGroup::empty() {
    for (auto& entry : entries_) {
        if (entry) entry->setText("");
    }
}

void InputTextGroup::destroy() {
    // The form is not owned, so it must still be alive at the first destroy(). Clearing the
    // pointer afterwards lets later calls skip it and makes show() return early.
    if (form_) {
        form_->removeEventListener(platform::Event::ADDED_TO_STAGE, this, &InputTextGroup::onArrival);
        form_->removeEventListener(platform::Event::REMOVED_FROM_STAGE, this, &InputTextGroup::hide);
    }
    form_ = nullptr;
    for (auto& entry : entries_) {
        if (entry) entry->destroy();
        entry.reset();
    }
}

}  // namespace kestoria
