/*
 * Joins and applies colour matrices of 4 rows by 5 columns, the fifth column being an offset on
 * the 0-255 scale. The identity flag lets both methods skip the arithmetic.
 */
#include "platform/backend/ColorTransform.h"

#include <algorithm>

namespace platform {

ColorTransform ColorTransform::then(const ColorTransform& outer) const {
    if (identity_) return outer;
    if (outer.identity_) return *this;
    // Both as 5 x 5 matrices with a last row (0 0 0 0 1): outer x inner.
    ColorMatrixFilter::Values out{};
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 5; ++col) {
            // Inner offsets pass through the outer matrix: if this one adds 10 to red and outer
            // doubles red, the joined offset is 20.
            double sum = col == 4 ? outer.m_[row * 5 + 4] : 0;
            for (int k = 0; k < 4; ++k) sum += outer.m_[row * 5 + k] * m_[k * 5 + col];
            out[row * 5 + col] = sum;
        }
    }
    return ColorTransform(out);
}

Rgba ColorTransform::apply(const Rgba& c) const {
    if (identity_) return c;
    const double in[4] = {c.r, c.g, c.b, c.a};
    double res[4];
    for (int row = 0; row < 4; ++row) {
        double sum = m_[row * 5 + 4];
        for (int k = 0; k < 4; ++k) sum += m_[row * 5 + k] * in[k];
        res[row] = std::clamp(sum, 0.0, 255.0);
    }
    return {res[0], res[1], res[2], res[3]};
}

}  // namespace platform
