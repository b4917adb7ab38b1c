#include "commands/Received_304.h"

namespace kestoria {

void Received_304::execute(const SocketEnginePackage& /*package*/) {}

}  // namespace kestoria
