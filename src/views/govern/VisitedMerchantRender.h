#pragma once

#include "views/govern/TargetParterRender.h"

namespace kestoria {

// A visited merchant's seat: the merchant's picture only, no label.
class VisitedMerchantRender : public TargetParterRender {
public:
    using TargetParterRender::TargetParterRender;

protected:
    [[nodiscard]] std::string labelOf(const platform::Value& row) const override;
};

}  // namespace kestoria
