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
#include "Core/View/Layout.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindNamedView.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/SizeClass.hpp"
#include "Platform/UI/StackView.hpp"

namespace drovo {

// The shared frame of the wizard's rows: the title over the rounded input box
// over the description or error; a hidden title or description collapses out,
// and the row is as tall as what shows (at least 52 points of input).
MarketsCreateWizardFramedCell::MarketsCreateWizardFramedCell(ui::Rect frame)
    : ui::CollectionViewCell(frame), container(std::make_shared<MarketsCreateWizardCellContainer>(ui::Rect{})) {
    contentView()->setFrame(bounds());
    layout::fill(container, *contentView(), {0, 16, 0, 16});
}

void MarketsCreateWizardFramedCell::configureFrame(const MarketsCreateWizardCellContainerViewModel& model,
                                                   const std::shared_ptr<MarketsCreateWizardCellDelegate>& delegate) {
    container->delegate = delegate;
    container->configure(model);
}

MarketsCreateWizardCellContainer::MarketsCreateWizardCellContainer(ui::Rect frame) : ui::View(frame) {
    accessibilityIdentifier = "MarketsCreateWizardCellContainer";
    auto title = marketsPlayNamed<ui::View>("MarketsCreateWizardCellContainer.titleContainer", ui::Rect{});
    auto titleText = marketsPlayNamed<TitleMedium>("MarketsCreateWizardCellContainer.titleLabel", ui::Rect{});
    titleText->numberOfLines = 0;
    titleText->textColor = assetColor("onSurface");
    layout::fill(titleText, *title, {2, 0, 2, 0});
    auto input = marketsPlayNamed<ui::View>("MarketsCreateWizardCellContainer.inputContainer", ui::Rect{});
    input->layer().cornerRadius = 12;
    // A tinted box on the white page, so each field shows where it is.
    input->setBackgroundColor(assetColor("surface2"));
    auto info = marketsPlayNamed<ui::View>("MarketsCreateWizardCellContainer.infoLabelContainer", ui::Rect{});
    auto infoText = marketsPlayNamed<LabelLarge>("MarketsCreateWizardCellContainer.infoLabel", ui::Rect{});
    infoText->numberOfLines = 0;
    layout::fill(infoText, *info, {2, 0, 2, 0});
    auto stack = std::make_shared<ui::StackView>(std::vector<ui::ViewPtr>{title, input, info});
    stack->axis = ui::StackView::Axis::vertical;
    stack->spacing = 4;
    addPinnedToOwnEdges(*this, stack);
    ui::LayoutConstraint::activate({input->heightAnchor().constraintGreaterThanOrEqualToConstant(52)});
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
    if (auto input = inputContainer.lock()) layout::fill(std::move(view), *input);
}

// The step's number in a 40-point badge over its name, both centred.
MarketsCreateWizardProgressBarItem::MarketsCreateWizardProgressBarItem(ui::Rect frame) : ui::View(frame) {
    accessibilityIdentifier = "MarketsCreateWizardProgressBarItem";
    auto badge = marketsPlayNamed<ui::View>("MarketsCreateWizardProgressBarItem.stepLabelContainer", ui::Rect{});
    auto step = marketsPlayNamed<LabelMedium>("MarketsCreateWizardProgressBarItem.stepLabel", ui::Rect{});
    step->textAlignment = ui::TextAlignment::center;
    step->translatesAutoresizingMaskIntoConstraints = false;
    badge->addSubview(step);
    auto description = marketsPlayNamed<LabelMedium>("MarketsCreateWizardProgressBarItem.descriptionLabel", ui::Rect{});
    description->textAlignment = ui::TextAlignment::center;
    description->adjustsFontSizeToFitWidth = true;
    description->minimumScaleFactor = 0.7;
    for (ui::ViewPtr v : {ui::ViewPtr(badge), ui::ViewPtr(description)}) {
        v->translatesAutoresizingMaskIntoConstraints = false;
        addSubview(v);
    }
    stepLabelContainer = badge;
    stepLabel = step;
    descriptionLabel = description;
    updateCornerRadius();
}

// In a row the badge is centred over its description; in the tablet's column
// the description stands 12 points beside the badge, left-aligned.
void MarketsCreateWizardProgressBarItem::placeContent() {
    if (placed_) return;
    placed_ = true;
    auto badge = stepLabelContainer.lock();
    auto step = stepLabel.lock();
    auto description = descriptionLabel.lock();
    if (!badge || !step || !description) return;
    const bool column = inColumn;
    if (column) description->textAlignment = ui::TextAlignment::left;
    onOwnEdges([=, this] {
        auto constraints = layout::join({
            layout::edgesTo(*badge, *this, {}, layout::edges::top),
            layout::sizeOf(*badge, 40, 40),
            layout::centersOn(*step, *badge),
        });
        const std::vector<ui::LayoutConstraintPtr> placement =
            column ? layout::join({
                         layout::edgesTo(*badge, *this, {}, layout::edges::leading | layout::edges::bottom),
                         description->leadingAnchor().constraintEqualTo(badge->trailingAnchor(), 12),
                         layout::edgesTo(*description, *badge, {}, layout::edges::centerY),
                         layout::edgesTo(*description, *this, {}, layout::edges::trailing),
                     })
                   : layout::join({
                         layout::edgesTo(*badge, *this, {}, layout::edges::centerX),
                         layout::below(*description, *badge, 4),
                         layout::edgesTo(*description, *this, {0, 2, 0, 2}, layout::edges::sides | layout::edges::bottom),
                     });
        constraints.insert(constraints.end(), placement.begin(), placement.end());
        return constraints;
    });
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

// The two buttons side by side, equally wide, 16 points apart and 16 below the
// view's top; a hidden back button leaves the forward one the whole width.
MarketsCreateWizardButtonsView::MarketsCreateWizardButtonsView(ui::Rect frame) : ui::View(frame) {
    accessibilityIdentifier = "MarketsCreateWizardButtonsView";
    auto back =
        marketsPlayNamed<SurfaceLargeButton>("MarketsCreateWizardButtonsView.backButton", ui::fromNib, ui::Rect{});
    auto forward = marketsPlayNamed<PrimaryLargeLoaderWithShadowButton>("MarketsCreateWizardButtonsView.forwardButton",
                                                                        ui::fromNib, ui::Rect{});
    auto row = std::make_shared<ui::StackView>(std::vector<ui::ViewPtr>{back, forward});
    row->distribution = ui::StackView::Distribution::fillEqually;
    row->spacing = 16;
    row->translatesAutoresizingMaskIntoConstraints = false;
    addSubview(row);
    onOwnEdges([=, this] {
        return layout::join({
        layout::edgesTo(*row, *this, {16, 0, 0, 0}, layout::edges::sides | layout::edges::top),
        layout::heightOf(*row, 48),
        row->bottomAnchor().constraint(bottomAnchor(), -16, ui::LayoutRelation::lessThanOrEqual),
        });
    });
    // The titles in the middle of their buttons (the loader's spinner before the title).
    for (ui::Button* button : {static_cast<ui::Button*>(back.get()), static_cast<ui::Button*>(forward.get())}) {
        auto label = button->titleLabel();
        label->translatesAutoresizingMaskIntoConstraints = false;
        layout::activate({
            layout::centersOn(*label, *button),
        });
    }
    back->setTitleColor(assetColor("onSurface"), ui::controlStateNormal);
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
