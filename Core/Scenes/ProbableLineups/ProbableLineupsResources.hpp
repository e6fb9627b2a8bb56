#pragma once
// The texts, colours and pictures of the probable line-ups and the medical
// list, registered where the application has none of that name.
#include "CoreExport.hpp"

namespace drovo {

CORE_EXPORT void registerProbableLineupsResources();

} // namespace drovo
