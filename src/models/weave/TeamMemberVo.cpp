/*
 * Builds a member from three columns; showBtn stays false until the caller sets it.
 */
#include "models/weave/TeamMemberVo.h"

#include "utils/RowLayout.h"

namespace kestoria {

namespace {

using M = TeamMemberVo;

const RowLayout<M> memberRow{&M::Id, &M::name, &M::lvl};

}  // namespace

std::shared_ptr<TeamMemberVo> TeamMemberVo::fromRow(const platform::Value& row) { return memberRow.make(row); }

}  // namespace kestoria
