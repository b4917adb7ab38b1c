#include "commands/Received_303.h"

namespace kestoria {

void Received_303::execute(const SocketEnginePackage& /*package*/) {}

}  // namespace kestoria
