#pragma once

#include "views/component/TextButton.h"

namespace kestoria {

// The previous and next arrows of the region pages and conquest maps: a text button whose label
// stays where the editor put it, in the format it has (a label written only sets its markup).
// Enabled shows frame 1, disabled frame 4 and a greyed label, whatever the number of frames.
class ArrowButton : public TextButton {
public:
    using TextButton::TextButton;

    void setEnabled(bool on) override;

protected:
    void seting() override {}
};

}  // namespace kestoria
