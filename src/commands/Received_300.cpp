#include "commands/Received_300.h"

namespace kestoria {

void Received_300::execute(const SocketEnginePackage& /*package*/) {}

}  // namespace kestoria
