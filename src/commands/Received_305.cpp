#include "commands/Received_305.h"

namespace kestoria {

void Received_305::execute(const SocketEnginePackage& /*package*/) {}

}  // namespace kestoria
