#pragma once

#include "views/base/BaseView.h"
#include "views/main/CdFactory.h"

#include <memory>

namespace kestoria {

class IconSeat;
class ScrollListComponet;
class TextButton;

// The cooldown queue window, opened at level three by the head-up display's queue button, or as
// an untracked pop-up by the tutorial. It asks for the cooldowns (200/6) when it is made and
// draws both its lists anew on every cooldown update: the general rows in `listCon`, the
// building-queue slots and their summary in `listBuilderCon`. A tap on a row's speed-up button
// asks to pay for it; a tap elsewhere on a row follows its link. The close button destroys it.
// A transparent sheet under it takes the taps away from the screens below.
class CdListView : public BaseView {
public:
    static constexpr std::string_view SKIN_CLASS = "cd.cdlist";
    static constexpr std::string_view ROW_SKIN_CLASS = "cd.cditemskin";
    static constexpr int INSET = 7;
    static constexpr int ROW_GAP = 2;

    CdListView();
    ~CdListView() override;

    [[nodiscard]] ScrollListComponet* list() const { return _list.get(); }
    [[nodiscard]] ScrollListComponet* listBuilder() const { return _listBuilder.get(); }

    void destroy() override;

protected:
    void onClick(platform::MouseEvent& event) override;

private:
    void onCdUpdate();
    void onRowTap(ScrollListComponet& list);
    void onListTap() { onRowTap(*_list); }
    void onBuilderTap() { onRowTap(*_listBuilder); }
    void close();

    CdFactory factory_;
    std::unique_ptr<TextButton> closeBtn_;
    std::unique_ptr<IconSeat> listCon_;
    std::unique_ptr<IconSeat> listBuilderCon_;
    std::unique_ptr<ScrollListComponet> _list;
    std::unique_ptr<ScrollListComponet> _listBuilder;
};

}  // namespace kestoria
