#include "commands/Received_205.h"

namespace kestoria {

void Received_205::execute(const SocketEnginePackage& /*package*/) {}

}  // namespace kestoria
