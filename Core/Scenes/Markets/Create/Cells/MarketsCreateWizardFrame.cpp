#include "Core/Scenes/Markets/Create/Cells/MarketsCreateWizardFrame.hpp"

#include "Core/Helper/LocalizedString.hpp"
#include "Core/Helper/AssetColor.hpp"
#include "Core/Scenes/Markets/Create/Cells/MarketsCreateWizardCellContainer.hpp"
#include "Core/View/Components/LabelLarge.hpp"
#include "Core/View/Components/LabelMedium.hpp"
#include "Core/View/Components/PrimaryLargeLoaderWithShadowButton.hpp"
#include "Core/View/Components/SurfaceLargeButton.hpp"
#include "Core/View/Components/TitleMedium.hpp"
#include "Core/View/Components/ViewHelpers.hpp"
#include "Platform/UI/SizeClass.hpp"

namespace drovo {

MarketsCreateWizardCellContainer::MarketsCreateWizardCellContainer(ui::Rect frame) : ui::View(frame) {
    accessibilityIdentifier = "MarketsCreateWizardCellContainer";
    const double width = frame.width();
    auto title = std::make_shared<ui::View>(ui::Rect{0, 0, width, 28});
    title->accessibilityIdentifier = "MarketsCreateWizardCellContainer.titleContainer";
    auto titleText = std::make_shared<TitleMedium>(ui::Rect{0, 0, width, 28});
    titleText->accessibilityIdentifier = "MarketsCreateWizardCellContainer.titleLabel";
    title->addSubview(titleText);
    auto input = std::make_shared<ui::View>(ui::Rect{0, 32, width, 52});
    input->accessibilityIdentifier = "MarketsCreateWizardCellContainer.inputContainer";
    input->layer().cornerRadius = 12;
    auto info = std::make_shared<ui::View>(ui::Rect{0, 88, width, 24});
    info->accessibilityIdentifier = "MarketsCreateWizardCellContainer.infoLabelContainer";
    auto infoText = std::make_shared<LabelLarge>(ui::Rect{0, 0, width, 24});
    infoText->accessibilityIdentifier = "MarketsCreateWizardCellContainer.infoLabel";
    infoText->numberOfLines = 0;
    info->addSubview(infoText);
    addSubview(title);
    addSubview(input);
    addSubview(info);
    titleContainer = title;
    titleLabel = titleText;
    inputContainer = input;
    infoLabelContainer = info;
    infoLabel = infoText;
}

void MarketsCreateWizardCellContainer::configure(const MarketsCreateWizardCellContainerViewModel& model) {
    if (auto title = titleContainer.lock()) title->setHidden(!model.hasExternalTitle);
    if (auto label = titleLabel.lock()) label->setText(model.title);
    if (auto input = inputContainer.lock()) {
        const bool disabled = model.itemAvailability == MarketsCreateWizardCellAvailability::disabled;
        input->setAlpha(disabled ? 0.4 : 1);
        input->setUserInteractionEnabled(!disabled);
    }
    showInfo(model.state, model.description);
}

void MarketsCreateWizardCellContainer::showInfo(const MarketsCreateWizardCellState& state,
                                                const std::optional<std::string>& description) {
    auto line = infoLabelContainer.lock();
    auto label = infoLabel.lock();
    auto input = inputContainer.lock();
    if (state.isError) {
        if (line) line->setHidden(false);
        if (label) {
            label->setText(state.message);
            label->textColor = assetColor("error");
            label->setAlpha(1);
        }
        if (input) {
            input->layer().borderColor = assetColor("error");
            input->layer().borderWidth = 2;
        }
    } else {
        if (line) line->setHidden(!description);
        if (label) {
            label->setText(description);
            label->textColor = assetColor("onSurface");
            label->setAlpha(0.7);
        }
        if (input) {
            input->layer().borderColor = ui::Color::clear();
            input->layer().borderWidth = 0;
        }
    }
    if (auto receiver = delegate.lock()) receiver->invalidateLayout();
}

void MarketsCreateWizardCellContainer::setInputView(std::shared_ptr<ui::View> view) {
    if (auto input = inputContainer.lock()) addPinnedSubview(*input, std::move(view));
}

MarketsCreateWizardProgressBarItem::MarketsCreateWizardProgressBarItem(ui::Rect frame) : ui::View(frame) {
    accessibilityIdentifier = "MarketsCreateWizardProgressBarItem";
    auto badge = std::make_shared<ui::View>(ui::Rect{(frame.width() - 40) / 2, 0, 40, 40});
    badge->accessibilityIdentifier = "MarketsCreateWizardProgressBarItem.stepLabelContainer";
    auto step = std::make_shared<LabelMedium>(ui::Rect{0, 0, 40, 40});
    step->accessibilityIdentifier = "MarketsCreateWizardProgressBarItem.stepLabel";
    step->textAlignment = ui::TextAlignment::center;
    badge->addSubview(step);
    auto description = std::make_shared<LabelMedium>(ui::Rect{0, 44, frame.width(), 20});
    description->accessibilityIdentifier = "MarketsCreateWizardProgressBarItem.descriptionLabel";
    description->textAlignment = ui::TextAlignment::center;
    addSubview(badge);
    addSubview(description);
    stepLabelContainer = badge;
    stepLabel = step;
    descriptionLabel = description;
    updateCornerRadius();
}

void MarketsCreateWizardProgressBarItem::setHighlighted(bool highlighted) {
    if (auto badge = stepLabelContainer.lock())
        badge->setBackgroundColor(assetColor(highlighted ? "primary" : "primaryContainer"));
    if (auto step = stepLabel.lock()) step->textColor = assetColor(highlighted ? "onPrimary" : "onPrimaryContainer");
}

void MarketsCreateWizardProgressBarItem::updateCornerRadius() {
    if (auto badge = stepLabelContainer.lock()) badge->layer().cornerRadius = ui::sizeClasses(*this).isRegularInBoth() ? 20 : 12;
    setHighlighted(hasBeenSelected);
}

void MarketsCreateWizardProgressBarItem::traitCollectionDidChange(const ui::TraitCollection& previous) {
    ui::View::traitCollectionDidChange(previous);
    updateCornerRadius();
}

// Entering a window is a change of traits: the size classes are the window's.
void MarketsCreateWizardProgressBarItem::didMoveToWindow() { updateCornerRadius(); }

MarketsCreateWizardButtonsView::MarketsCreateWizardButtonsView(ui::Rect frame) : ui::View(frame) {
    accessibilityIdentifier = "MarketsCreateWizardButtonsView";
    const double half = (frame.width() - 48) / 2;
    auto back = std::make_shared<SurfaceLargeButton>(ui::fromNib, ui::Rect{16, 16, half, 48});
    back->accessibilityIdentifier = "MarketsCreateWizardButtonsView.backButton";
    auto forward = std::make_shared<PrimaryLargeLoaderWithShadowButton>(ui::fromNib, ui::Rect{32 + half, 16, half, 48});
    forward->accessibilityIdentifier = "MarketsCreateWizardButtonsView.forwardButton";
    addSubview(back);
    addSubview(forward);
    backButton = back;
    forwardButton = forward;
    setupTitles();
}

void MarketsCreateWizardButtonsView::setupTitles() {
    if (auto back = backButton.lock()) back->setTitle(localizedString("markets_create_wizard.back_button.title"));
    if (auto forward = forwardButton.lock()) forward->setTitle(localizedString("markets_create_wizard.forward_button.title"));
}

void MarketsCreateWizardButtonsView::applyForwardButtonState(const MarketsCreateWizardForwardButtonState& state) {
    auto forward = forwardButton.lock();
    if (!forward) return;
    forward->setEnabled(state.isEnabled);
    const bool save = state.kind == MarketsCreateWizardForwardButtonState::Kind::save;
    forward->setTitle(localizedString(save ? "markets_create_wizard.forward_button.save_title"
                                           : "markets_create_wizard.forward_button.title"));
    forward->setLoading(false);
}

} // namespace drovo
