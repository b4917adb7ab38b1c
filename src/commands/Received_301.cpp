#include "commands/Received_301.h"

namespace kestoria {

void Received_301::execute(const SocketEnginePackage& /*package*/) {}

}  // namespace kestoria
