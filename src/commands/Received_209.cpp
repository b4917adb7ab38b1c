#include "commands/Received_209.h"

namespace kestoria {

void Received_209::execute(const SocketEnginePackage& /*package*/) {}

}  // namespace kestoria
