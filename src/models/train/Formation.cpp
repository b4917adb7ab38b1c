#include "models/train/Formation.h"

#include "utils/FieldReader.h"
#include "utils/RowLayout.h"

namespace kestoria {

namespace {

using S = Formation;

void readOpenBlocks(S& formation, const platform::Value& table) {
    const platform::Value rows = FieldReader::table(table);
    for (std::size_t i = 0; i < rows.size(); ++i) formation.OpenBlocks.push_back(FieldReader::toWhole(rows[i][0]));
}

const RowLayout<S> formationRow{&S::Id, &S::IsDefault, &S::Name, &S::Lv, &S::Introduction, &readOpenBlocks};

}  // namespace

std::shared_ptr<Formation> Formation::fromRow(const platform::Value& row) { return formationRow.make(row); }

void Formation::setBlocks(const platform::Value& blockRows, const platform::Value& locks) {
    OpenBlocks.clear();
    BlockHeros.clear();
    const platform::Value rows = FieldReader::table(blockRows);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        OpenBlocks.push_back(FieldReader::toWhole(rows[i][0]));
        BlockHeros.push_back(FieldReader::toText(rows[i][1]));
    }
    lockList = locks.isArray() ? locks : platform::Value::array();
}

}  // namespace kestoria
