#pragma once

#include "platform/controls/ListItem.h"
#include "platform/core/Value.h"
#include "platform/display/Sprite.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kestoria {

// What the paged and the dragged lists ask of the renderer in each seat. A renderer is made by
// the list from a renderer class on a skin clip, is given a record (a row of fields, a text or
// a shared record of any class) and draws it in showData(); a null record clears and hides it.
class IRender {
public:
    using RenderClass = std::function<std::unique_ptr<IRender>(std::shared_ptr<platform::Sprite> skin)>;

    // The renderer class of T, made as T(skin).
    template <class T>
    [[nodiscard]] static RenderClass classOf() {
        return [](std::shared_ptr<platform::Sprite> skin) -> std::unique_ptr<IRender> {
            return std::make_unique<T>(std::move(skin));
        };
    }
    // The elements of a list value as records; anything but a list gives none.
    [[nodiscard]] static std::vector<platform::ListItem> recordsOf(const platform::Value& list);

    virtual ~IRender() = default;

    virtual void destroy() = 0;
    // Draws data(); clears when it is null.
    virtual void showData() = 0;
    // Empties and hides.
    virtual void clear() = 0;
    [[nodiscard]] virtual const platform::ListItem& data() const = 0;
    // Draws nothing: the lists call showData() after it.
    virtual void setData(platform::ListItem record) = 0;
    [[nodiscard]] virtual std::string label() const = 0;
    virtual void setLabel(std::string_view text) = 0;
    [[nodiscard]] virtual bool selected() const = 0;
    virtual void setSelected(bool on) = 0;
    [[nodiscard]] virtual const std::shared_ptr<platform::Sprite>& skin() const = 0;
    virtual void setWidth(int width) = 0;

protected:
    IRender() = default;
    IRender(const IRender&) = default;
    IRender& operator=(const IRender&) = default;
};

}  // namespace kestoria
