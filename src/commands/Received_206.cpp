#include "commands/Received_206.h"

namespace kestoria {

void Received_206::execute(const SocketEnginePackage& /*package*/) {}

}  // namespace kestoria
