#include "commands/Received_207.h"

namespace kestoria {

void Received_207::execute(const SocketEnginePackage& /*package*/) {}

}  // namespace kestoria
