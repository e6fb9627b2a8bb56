#include "Core/Helper/Rx/CatchShowingToast.hpp"

#include "Core/Helper/ErrorDescription.hpp"
#include "Core/View/Components/LegacyToastView.hpp"

namespace drovo {

void showLegacyErrorToast(const fnd::Error& error) { LegacyToastView::show(errorToastText(error), true, true); }

} // namespace drovo
