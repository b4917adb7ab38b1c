#include "commands/Received_201.h"

namespace kestoria {

void Received_201::execute(const SocketEnginePackage& /*package*/) {}

}  // namespace kestoria
