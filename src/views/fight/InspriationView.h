#pragma once

#include "platform/core/Value.h"
#include "views/component/BaseComponet.h"

#include <memory>

namespace kestoria {

class TextButton;

// The inspiration panel of the gold-mine war map over its `inspriationMc`: the player's attack
// and defence inspiration, four status icons (frame 1 on, 2 off) and inspiring for merit or for
// rubies, sent on one tap. The success message names the price of the button pressed last.
class InspriationView final : public BaseComponet {
public:
    static constexpr int RUBY_PRICE = 10;
    static constexpr int MERIT_PER_LEVEL = 3;

    explicit InspriationView(std::shared_ptr<platform::Sprite> skin);
    ~InspriationView() override;

    // Fields 0 to 5 of the war state: attack, defence and the four flags; none changes nothing.
    void showData(const platform::Value& data);

    [[nodiscard]] TextButton* meritButton() const { return meritBtn_.get(); }
    [[nodiscard]] TextButton* rubyButton() const { return rubyBtn_.get(); }

    void destroy() override;

private:
    // Asks for inspiration 0 (merit) or 1 (rubies).
    void inspire(int kind);
    void onInspired();

    std::unique_ptr<TextButton> meritBtn_;
    std::unique_ptr<TextButton> rubyBtn_;
    bool meritLast_ = false;
};

}  // namespace kestoria
