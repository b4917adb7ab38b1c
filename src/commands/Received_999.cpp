#include "commands/Received_999.h"

namespace kestoria {

void Received_999::execute(const SocketEnginePackage& /*package*/) {}

}  // namespace kestoria
