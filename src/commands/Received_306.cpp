#include "commands/Received_306.h"

namespace kestoria {

void Received_306::execute(const SocketEnginePackage& /*package*/) {}

}  // namespace kestoria
