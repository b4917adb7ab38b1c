#include "commands/Received_202.h"

namespace kestoria {

void Received_202::execute(const SocketEnginePackage& /*package*/) {}

}  // namespace kestoria
