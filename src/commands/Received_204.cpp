#include "commands/Received_204.h"

namespace kestoria {

void Received_204::execute(const SocketEnginePackage& /*package*/) {}

}  // namespace kestoria
