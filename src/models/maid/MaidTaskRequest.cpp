/*
 * Builds the flat field list of a maid task request: the type code, then keys and values in turn.
 * Each builder hands its type and values to compose, which takes the keys from the layout table.
 * The order of values in a builder must therefore match the order of keys in its layout. No state
 * is kept between calls.
 */
#include "models/maid/MaidTaskRequest.h"

#include "models/protocol/MaidTastTypeProtocol.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <stdexcept>
#include <string_view>

namespace kestoria {

namespace {

using platform::Value;
using M = MaidTastTypeProtocol;

// The widest layout, that of "9003,0009", sets this width; a type with more keys needs it raised.
constexpr std::size_t MOST_KEYS = 6;

struct Layout {
    std::string_view type;
    // Places without a key stay empty, and compose counts the others to learn how many values the
    // type takes. An empty key must not stand before a real one.
    std::array<std::string_view, MOST_KEYS> keys;  // empty after the last
};

// The keys after each task type, in the order of their values.
constexpr std::array<Layout, 9> layouts{{
    {"9003,0001", {"9004,0001"}},
    {"9003,0002", {}},
    {"9003,0003", {"9004,0002", "9004,0003"}},
    {"9003,0004", {"9004,0004", "9004,0005"}},
    {"9003,0005", {"9004,0006", "9004,0007"}},
    {"9003,0006", {"9004,0008", "9004,0009", "9004,0010"}},
    {"9003,0007", {"9004,0017", "9004,0018", "9004,0019"}},
    {"9003,0008", {}},
    {"9003,0009", {"9004,0011", "9004,0012", "9004,0013", "9004,0014", "9004,0015", "9004,0016"}},
}};

// The type, then each key of its layout followed by its value.
Value compose(std::string_view type, std::initializer_list<Value> values) {
    const auto layout =
        std::find_if(layouts.begin(), layouts.end(), [&](const Layout& l) { return l.type == type; });
    // The caller of plain chooses the type, so an unknown one can arrive here; it throws before
    // any field is built.
    if (layout == layouts.end()) throw std::invalid_argument("no maid task of type " + std::string(type));
    const auto keys = static_cast<std::size_t>(
        std::count_if(layout->keys.begin(), layout->keys.end(), [](std::string_view k) { return !k.empty(); }));
    // Catches a builder and a layout that differ in number. Only the counts are compared, so the
    // order rests on the builder.
    if (keys != values.size()) throw std::logic_error("maid task " + std::string(type) + ": values do not fit its keys");
    Value fields = Value::array({type});
    auto value = values.begin();
    // Keys and values advance together: heroTask("12", "500") gives "9003,0003", "9004,0002",
    // "12", "9004,0003", "500".
    for (std::size_t i = 0; i < keys; ++i, ++value) {
        fields.push(layout->keys[i]);
        fields.push(*value);
    }
    return fields;
}

}  // namespace

Value MaidTaskRequest::levyEvent(std::int32_t answer) { return compose(M::TYPE_9003_0001.id(), {answer}); }

// Fits only types whose layout has no keys. "9003,0001" has one, so passing it here throws
// logic_error.
Value MaidTaskRequest::plain(const std::string& type) { return compose(type, {}); }

Value MaidTaskRequest::heroTask(const std::string& heroId, const std::string& amount) {
    return compose(M::TYPE_9003_0003.id(), {heroId, amount});
}

Value MaidTaskRequest::buildingTask(const Value& buildingId, const std::string& amount) {
    return compose(M::TYPE_9003_0004.id(), {buildingId, amount});
}

Value MaidTaskRequest::researchTask(const std::string& techNumber, const std::string& amount) {
    return compose(M::TYPE_9003_0005.id(), {techNumber, amount});
}

Value MaidTaskRequest::enhanceTask(const std::string& equipId, const std::string& firstAmount,
                                   const std::string& secondAmount) {
    return compose(M::TYPE_9003_0006.id(), {equipId, firstAmount, secondAmount});
}

Value MaidTaskRequest::dispatchTask(std::int32_t kind, bool first, bool second, bool third, const std::string& gold) {
    // The ticked rarities travel as one text under a single key: the first and third boxes give
    // "7004,0002;7004,0004".
    std::string rarities;
    if (first) rarities += "7004,0002";
    if (second) rarities += ";7004,0003";
    if (third) rarities += ";7004,0004";
    return compose(M::TYPE_9003_0007.id(), {kind, rarities, gold});
}

Value MaidTaskRequest::powerUpTask(const std::string& heroId, const std::string& modeId, std::int32_t amount,
                                   std::int32_t strength, std::int32_t wisdom, std::int32_t intelligence) {
    // The three goals go under "9004,0014" to "9004,0016", in this order; with the type, the
    // request has 13 fields.
    return compose(M::TYPE_9003_0009.id(), {heroId, modeId, amount, strength, wisdom, intelligence});
}

}  // namespace kestoria
