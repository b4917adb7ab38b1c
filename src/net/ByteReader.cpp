/*
 * Ends a failing take() by throwing before it moves the position.
 */
#include "net/ByteReader.h"

#include "net/PackageError.h"

namespace kestoria {

void ByteReader::pastTheEnd() { throw PackageError("a value runs past the end of its body"); }

}  // namespace kestoria
