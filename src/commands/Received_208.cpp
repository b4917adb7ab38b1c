#include "commands/Received_208.h"

namespace kestoria {

void Received_208::execute(const SocketEnginePackage& /*package*/) {}

}  // namespace kestoria
