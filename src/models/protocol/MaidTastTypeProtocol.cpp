/*
 * Finds maid task types by id and reads their captions. The rows hold only language ids, so
 * building them reads no text; each caption getter asks Language when it is called. getTypeById()
 * turns the id into a constant name and searches items, so a row left out of that array cannot be
 * found by id.
 */
#include "models/protocol/MaidTastTypeProtocol.h"

#include "utils/CodeName.h"
#include "utils/Language.h"

#include <algorithm>

namespace kestoria {

// For TYPE_9003_0001 the three getters read 2012,12036, 2012,12037 and 2012,12038, in this order.
std::string MaidTastTypeProtocol::labelEN() const { return Language::getLanguage(labelENId_); }
std::string MaidTastTypeProtocol::labeling() const { return Language::getLanguage(labelingId_); }
std::string MaidTastTypeProtocol::label() const { return Language::getLanguage(labelId_); }

const MaidTastTypeProtocol* MaidTastTypeProtocol::getTypeById(std::string_view typeId) {
    const std::string name = CodeName::of("TYPE_", typeId);
    // The match is on the constant name and not on id_: "9003,0004" becomes "TYPE_9003_0004" and
    // finds the fourth row.
    const auto it = std::find_if(items.begin(), items.end(),
                                 [&](const MaidTastTypeProtocol* row) { return row->constantName_ == name; });
    // An id without a row, such as "9003,0010", gives null, so callers must test the result.
    return it == items.end() ? nullptr : *it;
}

// Type N is captioned by 2012,12036 + 3 * (N - 1) and the two ids after it.
const MaidTastTypeProtocol MaidTastTypeProtocol::TYPE_9003_0001{"TYPE_9003_0001", "9003,0001", "2012,12036", "2012,12037", "2012,12038"};
const MaidTastTypeProtocol MaidTastTypeProtocol::TYPE_9003_0002{"TYPE_9003_0002", "9003,0002", "2012,12039", "2012,12040", "2012,12041"};
const MaidTastTypeProtocol MaidTastTypeProtocol::TYPE_9003_0003{"TYPE_9003_0003", "9003,0003", "2012,12042", "2012,12043", "2012,12044"};
const MaidTastTypeProtocol MaidTastTypeProtocol::TYPE_9003_0004{"TYPE_9003_0004", "9003,0004", "2012,12045", "2012,12046", "2012,12047"};
const MaidTastTypeProtocol MaidTastTypeProtocol::TYPE_9003_0005{"TYPE_9003_0005", "9003,0005", "2012,12048", "2012,12049", "2012,12050"};
const MaidTastTypeProtocol MaidTastTypeProtocol::TYPE_9003_0006{"TYPE_9003_0006", "9003,0006", "2012,12051", "2012,12052", "2012,12053"};
const MaidTastTypeProtocol MaidTastTypeProtocol::TYPE_9003_0007{"TYPE_9003_0007", "9003,0007", "2012,12054", "2012,12055", "2012,12056"};
const MaidTastTypeProtocol MaidTastTypeProtocol::TYPE_9003_0008{"TYPE_9003_0008", "9003,0008", "2012,12057", "2012,12058", "2012,12059"};
// Here N is 9: 12036 + 24 = 12060, and the three captions end at 12062.
const MaidTastTypeProtocol MaidTastTypeProtocol::TYPE_9003_0009{"TYPE_9003_0009", "9003,0009", "2012,12060", "2012,12061", "2012,12062"};

// ROW_COUNT must match the entries: too many do not compile, while too few leave null pointers at
// the end that getTypeById() would follow.
const std::array<const MaidTastTypeProtocol*, MaidTastTypeProtocol::ROW_COUNT> MaidTastTypeProtocol::items{{
    &MaidTastTypeProtocol::TYPE_9003_0001,
    &MaidTastTypeProtocol::TYPE_9003_0002,
    &MaidTastTypeProtocol::TYPE_9003_0003,
    &MaidTastTypeProtocol::TYPE_9003_0004,
    &MaidTastTypeProtocol::TYPE_9003_0005,
    &MaidTastTypeProtocol::TYPE_9003_0006,
    &MaidTastTypeProtocol::TYPE_9003_0007,
    &MaidTastTypeProtocol::TYPE_9003_0008,
    &MaidTastTypeProtocol::TYPE_9003_0009,
}};

}  // namespace kestoria
