#pragma once

#include "commands/ReplyRule.h"
#include "net/SocketEnginePackage.h"
#include "platform/core/Value.h"

#include <cstdint>
#include <initializer_list>
#include <utility>
#include <variant>
#include <vector>

namespace kestoria {

// A family's operations by Command2, named in net/CommandCodes.h: the whole of a handler's
// execute(). Each row is a ReplyRule for a simple operation (what it stores, raises and sends,
// what its failure shows), or one of the handler's execute_NNN methods for what a rule cannot
// say (a road chosen by the reply's values, a request built from state); the methods are
// static, since handlers keep no state, and use Reply, ReplyStore and ReplyNotice as the rules
// do. An EchoMethod is also given the request id that the reply echoes. A family is written as:
//   void Received_2NN::execute(const SocketEnginePackage& p) { operations().execute(p); }
//   const OperationTable& Received_2NN::operations() {
//       static const OperationTable table{
//           {Family::SOME_DATA, ReplyRule::reply().store(ReplyStore::field<2, &PlayerProxy::guildName>)
//                                                 .raise(GameDefine::EVENT_X)},
//           {Family::SOME_ACTION, &Received_2NN::execute_004},
//       };
//       return table;
//   }
// An operation the table does not list is ignored, and so is every packet while no app runs.
class OperationTable {
public:
    using Method = void (*)(const platform::Value& fields);
    using EchoMethod = void (*)(const platform::Value& fields, std::uint32_t commandId);

    struct Row {
        Row(std::uint32_t op, ReplyRule rule) : command2(op), action(std::move(rule)) {}
        Row(std::uint32_t op, Method method) : command2(op), action(method) {}
        Row(std::uint32_t op, EchoMethod method) : command2(op), action(method) {}

        std::uint32_t command2;
        std::variant<ReplyRule, Method, EchoMethod> action;
    };

    // An operation listed twice throws: its second row would never run.
    OperationTable(std::initializer_list<Row> rows);

    void execute(const SocketEnginePackage& package) const;

private:
    std::vector<Row> rows_;
};

}  // namespace kestoria
