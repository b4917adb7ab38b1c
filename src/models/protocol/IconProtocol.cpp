/*
 * Defines the icon rows ICON_S001 to ICON_S043 and the list that holds them in number order. Each
 * row is one static object built from its icon text, so other tables can refer to an icon by
 * address; the reward table in CodeMatchIconUtils does this for four of them.
 */
#include "models/protocol/IconProtocol.h"

namespace kestoria {

const IconProtocol IconProtocol::ICON_S001{"Icon_S001"};
const IconProtocol IconProtocol::ICON_S002{"Icon_S002"};
const IconProtocol IconProtocol::ICON_S003{"Icon_S003"};
const IconProtocol IconProtocol::ICON_S004{"Icon_S004"};
const IconProtocol IconProtocol::ICON_S005{"Icon_S005"};
const IconProtocol IconProtocol::ICON_S006{"Icon_S006"};
const IconProtocol IconProtocol::ICON_S007{"Icon_S007"};
const IconProtocol IconProtocol::ICON_S008{"Icon_S008"};
const IconProtocol IconProtocol::ICON_S009{"Icon_S009"};
const IconProtocol IconProtocol::ICON_S010{"Icon_S010"};
const IconProtocol IconProtocol::ICON_S011{"Icon_S011"};
const IconProtocol IconProtocol::ICON_S012{"Icon_S012"};
const IconProtocol IconProtocol::ICON_S013{"Icon_S013"};
const IconProtocol IconProtocol::ICON_S014{"Icon_S014"};
const IconProtocol IconProtocol::ICON_S015{"Icon_S015"};
const IconProtocol IconProtocol::ICON_S016{"Icon_S016"};
const IconProtocol IconProtocol::ICON_S017{"Icon_S017"};
// Icon of reward type 1001,0001.
const IconProtocol IconProtocol::ICON_S018{"Icon_S018"};
const IconProtocol IconProtocol::ICON_S019{"Icon_S019"};
// Icon of reward type 1001,0006. The reward codes and icon numbers do not run in the same order:
// 1001,0004 uses ICON_S021.
const IconProtocol IconProtocol::ICON_S020{"Icon_S020"};
const IconProtocol IconProtocol::ICON_S021{"Icon_S021"};
const IconProtocol IconProtocol::ICON_S022{"Icon_S022"};
const IconProtocol IconProtocol::ICON_S023{"Icon_S023"};
const IconProtocol IconProtocol::ICON_S024{"Icon_S024"};
const IconProtocol IconProtocol::ICON_S025{"Icon_S025"};
const IconProtocol IconProtocol::ICON_S026{"Icon_S026"};
const IconProtocol IconProtocol::ICON_S027{"Icon_S027"};
const IconProtocol IconProtocol::ICON_S028{"Icon_S028"};
const IconProtocol IconProtocol::ICON_S029{"Icon_S029"};
const IconProtocol IconProtocol::ICON_S030{"Icon_S030"};
const IconProtocol IconProtocol::ICON_S031{"Icon_S031"};
const IconProtocol IconProtocol::ICON_S032{"Icon_S032"};
const IconProtocol IconProtocol::ICON_S033{"Icon_S033"};
const IconProtocol IconProtocol::ICON_S034{"Icon_S034"};
const IconProtocol IconProtocol::ICON_S035{"Icon_S035"};
const IconProtocol IconProtocol::ICON_S036{"Icon_S036"};
const IconProtocol IconProtocol::ICON_S037{"Icon_S037"};
const IconProtocol IconProtocol::ICON_S038{"Icon_S038"};
const IconProtocol IconProtocol::ICON_S039{"Icon_S039"};
const IconProtocol IconProtocol::ICON_S040{"Icon_S040"};
const IconProtocol IconProtocol::ICON_S041{"Icon_S041"};
// Icon of reward type 1001,0011, which shares its name id with 1001,0001 and differs from it only
// in this icon.
const IconProtocol IconProtocol::ICON_S042{"Icon_S042"};
const IconProtocol IconProtocol::ICON_S043{"Icon_S043"};

// The numbers run without a gap, so the position is the icon number less one: items[0] is
// ICON_S001 and items[41] is ICON_S042. Add new icons at the end to keep this true. The list
// stores addresses, not copies, so an entry and its named constant are the same object and can be
// compared by pointer. ROW_COUNT has to grow with the list: too small a count does not compile,
// while too large a count fills the rest with null pointers.
const std::array<const IconProtocol*, IconProtocol::ROW_COUNT> IconProtocol::items{{
    &IconProtocol::ICON_S001,
    &IconProtocol::ICON_S002,
    &IconProtocol::ICON_S003,
    &IconProtocol::ICON_S004,
    &IconProtocol::ICON_S005,
    &IconProtocol::ICON_S006,
    &IconProtocol::ICON_S007,
    &IconProtocol::ICON_S008,
    &IconProtocol::ICON_S009,
    &IconProtocol::ICON_S010,
    &IconProtocol::ICON_S011,
    &IconProtocol::ICON_S012,
    &IconProtocol::ICON_S013,
    &IconProtocol::ICON_S014,
    &IconProtocol::ICON_S015,
    &IconProtocol::ICON_S016,
    &IconProtocol::ICON_S017,
    &IconProtocol::ICON_S018,
    &IconProtocol::ICON_S019,
    &IconProtocol::ICON_S020,
    &IconProtocol::ICON_S021,
    &IconProtocol::ICON_S022,
    &IconProtocol::ICON_S023,
    &IconProtocol::ICON_S024,
    &IconProtocol::ICON_S025,
    &IconProtocol::ICON_S026,
    &IconProtocol::ICON_S027,
    &IconProtocol::ICON_S028,
    &IconProtocol::ICON_S029,
    &IconProtocol::ICON_S030,
    &IconProtocol::ICON_S031,
    &IconProtocol::ICON_S032,
    &IconProtocol::ICON_S033,
    &IconProtocol::ICON_S034,
    &IconProtocol::ICON_S035,
    &IconProtocol::ICON_S036,
    &IconProtocol::ICON_S037,
    &IconProtocol::ICON_S038,
    &IconProtocol::ICON_S039,
    &IconProtocol::ICON_S040,
    &IconProtocol::ICON_S041,
    &IconProtocol::ICON_S042,
    &IconProtocol::ICON_S043,
}};

}  // namespace kestoria
