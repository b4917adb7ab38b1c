#pragma once

#include "views/component/list/ItemRender.h"

#include <memory>
#include <string>
#include <string_view>

namespace kestoria {

class IconSeat;

// A trading partner's seat: the partner's picture in the skin child iconSeat and its name (column
// 1 of the row) as label. Without a row it empties both but stays visible. The base of the other
// seats that show a trader's picture.
class TargetParterRender : public ItemRender {
public:
    explicit TargetParterRender(std::shared_ptr<platform::Sprite> skin);
    ~TargetParterRender() override;

    // The asset of a trader's art: the prefix, then the game id with its first comma made "_".
    [[nodiscard]] static std::string assetName(std::string_view prefix, std::string_view id);

    void showData() override;
    void clear() override;
    void destroy() override;

    [[nodiscard]] bool hasRow() const { return _data.value().isArray(); }
    [[nodiscard]] IconSeat* iconSeat() const { return _iconSeat.get(); }

protected:
    // The label a row gives; a subclass may leave it empty.
    [[nodiscard]] virtual std::string labelOf(const platform::Value& row) const;
    // The asset a row shows in the icon seat: the trader's art of its code (column 0).
    [[nodiscard]] virtual std::string iconOf(const platform::Value& row) const;

private:
    std::unique_ptr<IconSeat> _iconSeat;
};

}  // namespace kestoria
