#pragma once

#include "commands/ICommandHandler.h"
#include "platform/core/Value.h"

#include <cstdint>

namespace kestoria {

class OperationTable;

// Handles the packets of family 207: the warehouse, enhancing, binding, the items a hero wears
// or can wear, item details, the shop and black market, and enchanting. The replies of the item
// screens are stored whole whatever they say, for the screen to test; those of the hero and
// enchant screens are tested here. The hero-items push names its hero by the id it echoes.
class Received_207 final : public ICommandHandler {
public:
    void execute(const SocketEnginePackage& package) override;

private:
    [[nodiscard]] static const OperationTable& operations();
    static void execute_011(const platform::Value& fields, std::uint32_t commandId);
};

}  // namespace kestoria
