#pragma once
// A write whose reply never came is neither done nor failed: the request may
// have reached the server, which may have carried it out (or be carrying it
// out still). A screen whose write adds something again when repeated (an
// amount, an entry, a message) reads what the server holds before it sends
// the same write again.
#include "CoreExport.hpp"
#include "Platform/Foundation/Error.hpp"

namespace drovo {

// True for a transport failure after which the server may have the request:
// the reply timed out, the connection dropped, the reply was bad. False for
// the failures that leave before anything is sent (no address, no host, no
// connection, no network) and for a server's own refusal, which it answered.
CORE_EXPORT bool writeMayHaveArrived(const fnd::Error& error);

} // namespace drovo
