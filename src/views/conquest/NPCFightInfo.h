#pragma once

#include "platform/core/Value.h"
#include "views/base/BaseView.h"

#include <memory>
#include <string_view>

namespace kestoria {

class IconButton;
class ListComponet;

// A conquest NPC's fight records, a window without a backdrop: five seats of recorded fights
// (202/11), of which a pressed one plays its battle again through the battle chain.
class NPCFightInfo : public BaseView {
public:
    static constexpr std::string_view SKIN = "UiBase.RecordsScreenMc";
    static constexpr int SEATS = 5;

    NPCFightInfo();
    ~NPCFightInfo() override;

    // Asks for the records of the NPC row's NPC.
    void showData(const platform::Value& row);
    // Fills the seats with the first five records; null is ignored.
    void updata(const platform::Value& records);
    [[nodiscard]] ListComponet* list() const { return list_.get(); }

    void destroy() override;

protected:
    void onClick(platform::MouseEvent& event) override;

private:
    void onRecords();
    void onSelect();

    std::unique_ptr<ListComponet> list_;
    std::unique_ptr<IconButton> closeBtn_;
};

}  // namespace kestoria
