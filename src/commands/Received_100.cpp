#include "commands/Received_100.h"

namespace kestoria {

void Received_100::execute(const SocketEnginePackage& /*package*/) {}

}  // namespace kestoria
