#include "commands/Received_203.h"

namespace kestoria {

void Received_203::execute(const SocketEnginePackage& /*package*/) {}

}  // namespace kestoria
