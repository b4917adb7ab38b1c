#include "commands/Received_302.h"

namespace kestoria {

void Received_302::execute(const SocketEnginePackage& /*package*/) {}

}  // namespace kestoria
