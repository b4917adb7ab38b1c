#pragma once

#include "platform/core/Lifetime.h"
#include "views/component/InputText.h"

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

namespace kestoria {

class BaseView;

// The native entries of a form, one over each named placeholder of its skin (single line,
// centred, 16 characters at most, masked where asked). They are made the first time the form
// is on the stage, at their placeholders' bounds there; shown whenever the form arrives on the
// stage (emptied first when `emptyOnArrival`) and hidden whenever it leaves. Entries wipe their
// text when destroyed.
class InputTextGroup : public platform::Lifetime {
public:
    struct Field {
        std::string_view placeholder;
        bool password;
    };

    InputTextGroup(BaseView& form, std::vector<Field> fields, bool emptyOnArrival);
    ~InputTextGroup();
    InputTextGroup(const InputTextGroup&) = delete;
    InputTextGroup& operator=(const InputTextGroup&) = delete;

    // The entry of field i, null before the first arrival (or without its placeholder).
    [[nodiscard]] InputText* at(std::size_t i) const { return i < entries_.size() ? entries_[i].get() : nullptr; }
    // The text of field i, "" without the entry.
    [[nodiscard]] std::string text(std::size_t i) const;
    // Makes the entries still missing (the form on the stage) and shows them all.
    void show();
    void hide();
    void empty();
    // Stops following the form and destroys the entries.
    void destroy();

private:
    void onArrival();

    BaseView* form_;
    std::vector<Field> fields_;
    std::vector<std::unique_ptr<InputText>> entries_;
    bool emptyOnArrival_;
};

}  // namespace kestoria
