#include "commands/Received_200.h"

namespace kestoria {

void Received_200::execute(const SocketEnginePackage& /*package*/) {}

}  // namespace kestoria
