/*
 * Builds formations from list rows and later refills their blocks, heroes and locks from the
 * blocks reply. Both paths pass block numbers through blockOf, so OpenBlocks holds only 1 to 9.
 */
#include "models/train/Formation.h"

#include "utils/FieldReader.h"
#include "utils/RowLayout.h"

namespace kestoria {

namespace {

using S = Formation;

// Entries of the lock list before this index are the server's own values.
constexpr std::size_t FIRST_LOCKED = 2;

// Appends without clearing, which suits the new record that fromRow fills; filling an existing
// formation this way would repeat its blocks.
void readOpenBlocks(S& formation, const platform::Value& table) {
    const platform::Value rows = FieldReader::table(table);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (const auto block = Formation::blockOf(rows[i][0])) formation.OpenBlocks.push_back(*block);
    }
}

const RowLayout<S> formationRow{&S::Id, &S::IsDefault, &S::Name, &S::Lv, &S::Introduction, &readOpenBlocks};

}  // namespace

std::shared_ptr<Formation> Formation::fromRow(const platform::Value& row) { return formationRow.make(row); }

void Formation::setBlocks(const platform::Value& blockRows, const platform::Value& locks) {
    OpenBlocks.clear();
    BlockHeros.clear();
    const platform::Value rows = FieldReader::table(blockRows);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto block = blockOf(rows[i][0]);
        // Dropping the whole row keeps both lists the same length, so one index serves both: rows
        // (3, a), (12, b), (5, c) give blocks 3, 5 and heroes a, c.
        if (!block) continue;
        OpenBlocks.push_back(*block);
        BlockHeros.push_back(FieldReader::toText(rows[i][1]));
    }
    lockList = platform::Value::array();
    // A lock list that is not an array counts as empty and leaves lockList an empty array.
    const std::size_t count = locks.isArray() ? locks.size() : 0;
    for (std::size_t i = 0; i < count; ++i) {
        // The index is the one in the incoming list: x, y, 4, 0, 7 becomes x, y, 4, 7.
        if (i < FIRST_LOCKED) {
            lockList.push(locks[i]);
        } else if (const auto block = blockOf(locks[i])) {
            lockList.push(platform::Value(*block));
        }
    }
}

std::optional<std::int32_t> Formation::blockOf(const platform::Value& cell) {
    const std::int32_t block = FieldReader::toWhole(cell);
    if (block < FIRST_BLOCK || block > LAST_BLOCK) return std::nullopt;
    return block;
}

}  // namespace kestoria
