#pragma once

#include "views/base/BaseView.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>

namespace platform {
class TextField;
}

namespace kestoria {

class ListComponet;
class TextButton;

// The founding dialog: a guild name and one of five emblems. A name that is empty or too wide
// is refused with an alert; otherwise 301/2 goes out and the dialog closes, keeping the name and
// the pick. It hears the founding reply until destroyed: a success takes the name that was sent
// as the player's guild and asks for the guild list again.
class CreateGroupView : public BaseView {
public:
    static constexpr std::string_view SKIN = "group.groupCreateMc";
    static constexpr int NAME_CHARS = 12;
    static constexpr int NAME_WIDTH = 12;
    static constexpr std::array<std::string_view, 5> emblemImgArr{"8004,0001", "8004,0002", "8004,0003", "8004,0004",
                                                                  "8004,0005"};

    CreateGroupView();
    ~CreateGroupView() override;

    [[nodiscard]] const std::string& emblem() const { return _emblem; }
    [[nodiscard]] ListComponet* emblems() const { return _emblems.get(); }
    void destroy() override;

protected:
    void onClick(platform::MouseEvent& event) override;

private:
    void onEmblemPicked();
    void onCreated();
    void create();

    std::string _emblem{emblemImgArr[0]};
    std::string _sentName;
    std::shared_ptr<platform::TextField> _inputTxt;
    std::unique_ptr<TextButton> _createBtn;
    std::unique_ptr<ListComponet> _emblems;
};

}  // namespace kestoria
