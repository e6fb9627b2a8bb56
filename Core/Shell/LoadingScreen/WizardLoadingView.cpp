/*
 * Builds a card with one centred white title, set up entirely in the constructor. The label keeps
 * its fixed frame, as this view does no layout of its own when its size changes.
 */
#include "Core/Shell/LoadingScreen/WizardLoadingView.hpp"

#include "Core/Shell/LoadingScreen/LoadingViewParts.hpp"
#include "Core/View/Components/Style/LatoFont.hpp"
#include "Platform/UI/Label.hpp"

namespace drovo {

WizardLoadingView::WizardLoadingView() : ui::View(ui::Rect{}) {
    accessibilityIdentifier = "WizardLoadingView";
    titleLabel = loading_views::addLabel(*this, "WizardLoadingView.title", {16, 300, 328, 28});
    loading_views::setText(titleLabel, "Drovo");
    // On the screen's default deep blue.
    if (auto title = titleLabel.lock()) {
        title->textColor = ui::Color::white();
        title->font = latoFont(LatoFace::black, 24);
    }
}

} // namespace drovo
