#include "commands/OperationTable.h"

#include "classes/GameApp.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace kestoria {

OperationTable::OperationTable(std::initializer_list<Row> rows) : rows_(rows) {
    for (auto row = rows_.begin(); row != rows_.end(); ++row) {
        const auto op = row->command2;
        if (std::any_of(rows_.begin(), row, [op](const Row& r) { return r.command2 == op; }))
            throw std::logic_error("operation " + std::to_string(op) + " listed twice");
    }
}

void OperationTable::execute(const SocketEnginePackage& package) const {
    // Handlers act on the app's state and bus; a controller running on its own has neither.
    if (!GameApp::Instance()) return;
    const auto row = std::find_if(rows_.begin(), rows_.end(),
                                  [&](const Row& r) { return r.command2 == package.Command2; });
    if (row == rows_.end()) return;
    const platform::Value& fields = package.Fields;
    // A list too long to keep came as null: a rule takes its malformed path, a method finds no
    // table where it wants one.
    struct Run {
        const platform::Value& fields;
        std::uint32_t commandId;
        bool listCut;
        void operator()(const ReplyRule& rule) const { rule.apply(fields, !listCut); }
        void operator()(Method method) const { method(fields); }
        void operator()(EchoMethod method) const { method(fields, commandId); }
    };
    std::visit(Run{fields, package.CommandId, package.ListCut}, row->action);
}

}  // namespace kestoria
