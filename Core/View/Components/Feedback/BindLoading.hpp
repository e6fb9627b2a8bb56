#pragma once
// A loading flag bound to the shared loading overlay: repeated equal values
// are dropped, true shows the overlay (taking the touches), false hides it.
// Dispose of the result (a screen's dispose bag) to end the binding.
#include "CoreExport.hpp"
#include "Platform/Rx/Forward.hpp"

namespace drovo {

CORE_EXPORT rx::Disposable bindLoading(const rx::Driver<bool>& loading);

} // namespace drovo
