#pragma once
// The error toast of a failed reactive load: the legacy toast, animated, in
// the error style, with the error's toast text, through the toast seam
// (Core/Helper/ToastPresenter.hpp); the
// error goes on downstream unchanged, so the chain decides what follows
// (a retry, a quiet end). For the .cpp files that build chains: the
// operator's body needs the full observable, which they include.
#include "CoreExport.hpp"
#include "Platform/Foundation/Error.hpp"
#include "Platform/Rx/Forward.hpp"

namespace drovo {

// The toast alone (the "showLegacyError" handler of the recovery operators).
CORE_EXPORT void showLegacyErrorToast(const fnd::Error& error);

template <class T>
rx::Observable<T> catchShowingToast(const rx::Observable<T>& source) {
    return source.doOn(nullptr, [](const fnd::Error& error) { showLegacyErrorToast(error); });
}

} // namespace drovo
