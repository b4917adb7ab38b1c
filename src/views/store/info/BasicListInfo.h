#pragma once

#include <cstdint>
#include <string>

namespace kestoria {

// Base of every entry of the item grids and lists (items, heroes, technologies, guild members,
// mails). It keeps a label, a short label and two flags for the list that shows it; records
// override the three label operations. Records are shared: lists hold them by shared_ptr.
class BasicListInfo {
public:
    BasicListInfo() = default;
    virtual ~BasicListInfo() = default;
    BasicListInfo(const BasicListInfo&) = default;
    BasicListInfo& operator=(const BasicListInfo&) = default;

    // The list label is shortened or marked, so the full text belongs in a tooltip.
    bool tooltip = false;

    // The label text; records compute it (and may set the flags) when asked.
    [[nodiscard]] virtual std::string get_list_label() { return label_; }
    [[nodiscard]] virtual std::string get_good_number() const { return {}; }
    [[nodiscard]] virtual std::string get_good_rate() const { return {}; }
    virtual void destroy() {}

    [[nodiscard]] const std::string& label() const { return label_; }
    [[nodiscard]] const std::string& shortLabel() const { return shortLabel_; }
    // The label is accompanied by a picture marker.
    [[nodiscard]] bool isImg() const { return isImg_; }
    void isImg(bool value) { isImg_ = value; }

protected:
    // The caption of the bind button: the text of "2012,07011" (bind) for an unbound item,
    // "2012,07016" (unbind) for a bound one, the empty text for any other state.
    [[nodiscard]] static std::string bindCaption(std::int32_t bindState);

    std::string label_;
    std::string shortLabel_;
    bool isImg_ = false;
};

}  // namespace kestoria
