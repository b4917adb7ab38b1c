/*
 * Refills a hero's power-up state in place from one reply: a layout maps the plain fields, and its
 * last entry hands the nested mode rows to RecordList.
 */
#include "models/train/HeroCultivateInfo.h"

#include "utils/RecordList.h"
#include "utils/RowLayout.h"

namespace kestoria {

namespace {

using S = HeroCultivateInfo;

void readModes(S& state, const platform::Value& rows) { state.Modes = RecordList::of(rows, &CultivateMode::fromRow); }

// Counting from field 2, the eighteen members end at field 19, which puts readModes on field 20.
// An entry added or removed shifts all that follow it.
const RowLayout<S> powerUpReply{
    {
        &S::SoldierLv, &S::RetrainLv, &S::IsRetrain,                                           // 2-4
        &S::OldT, &S::OldAttachT, &S::OldTIsFull,                                              // 5-7
        &S::OldY, &S::OldAttachY, &S::OldYIsFull,                                              // 8-10
        &S::OldZ, &S::OldAttachZ, &S::OldZIsFull,                                              // 11-13
        &S::NewT, &S::NewTIsFull, &S::NewY, &S::NewYIsFull, &S::NewZ, &S::NewZIsFull,          // 14-19
        &readModes,                                                                            // 20
    },
    2};

}  // namespace

void HeroCultivateInfo::readPowerUpState(const platform::Value& fields) {
    // Clearing first keeps the modes of an earlier reply from outliving one that lacks field 20.
    Modes.clear();
    powerUpReply.fill(*this, fields);
}

}  // namespace kestoria
