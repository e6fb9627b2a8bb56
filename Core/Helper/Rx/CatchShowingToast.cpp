/*
 * Fixes the style to legacyError in one compiled place for every chain.
 */
#include "Core/Helper/Rx/CatchShowingToast.hpp"

#include "Core/Helper/ToastPresenter.hpp"

namespace drovo {

void showLegacyErrorToast(const fnd::Error& error) { showErrorToast(error, ToastStyle::legacyError); }

} // namespace drovo
