#pragma once

#include "views/base/BaseScreenView.h"

namespace kestoria {

// The guild window: a tabbed window on the guild tabs, opened on the given one.
class GuildBaseView : public BaseScreenView {
public:
    explicit GuildBaseView(int tab = 0);
    ~GuildBaseView() override;
};

}  // namespace kestoria
