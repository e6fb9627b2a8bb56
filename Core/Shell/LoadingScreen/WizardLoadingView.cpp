#include "Core/Shell/LoadingScreen/WizardLoadingView.hpp"

#include "Core/Shell/LoadingScreen/LoadingViewParts.hpp"

namespace drovo {

WizardLoadingView::WizardLoadingView() : ui::View(ui::Rect{}) {
    accessibilityIdentifier = "WizardLoadingView";
    titleLabel = loading_views::addLabel(*this, "WizardLoadingView.title", {16, 300, 328, 28});
    loading_views::setText(titleLabel, "Drovo");
}

} // namespace drovo
