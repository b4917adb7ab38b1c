#pragma once

#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "views/component/IconButton.h"
#include "views/component/list/IRender.h"

#include <memory>
#include <string>
#include <string_view>

namespace kestoria {

// The plain renderer, and the base of the screens' own: an icon button whose record shows as
// text in the skin's `labelTxt` and whose selection is the frame of its `bg` (1 normal, 2
// selected); either child may be missing. The constructor runs ItemRender's init(); a subclass
// finds its own children in its own init(), which its constructor runs.
class ItemRender : public IconButton, public IRender {
public:
    explicit ItemRender(std::shared_ptr<platform::Sprite> skin);

    void destroy() override;
    // Null data clears; otherwise the skin shows and the label becomes the record as text (a
    // shared record has no text form: an empty label).
    void showData() override;
    // Empty label, skin hidden; nothing after destroy().
    void clear() override;
    [[nodiscard]] const platform::ListItem& data() const override { return _data; }
    void setData(platform::ListItem record) override { _data = std::move(record); }
    // The text of labelTxt, empty without one; written as markup.
    [[nodiscard]] std::string label() const override;
    void setLabel(std::string_view text) override;
    [[nodiscard]] bool selected() const override { return _selected; }
    void setSelected(bool on) override;
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& skin() const override { return BaseComponet::skin(); }
    // The width of bg and of labelTxt, where they exist.
    void setWidth(int width) override;

protected:
    // Takes labelTxt and bg, shows bg's frame 1 and deselects.
    virtual void init();

    platform::ListItem _data;
    std::shared_ptr<platform::TextField> _label;
    bool _selected = false;
    std::shared_ptr<platform::MovieClip> _bg;
};

}  // namespace kestoria
