/*
 * Builds the wizard's on/off cell: a titled switch and, while it is on, a row for each variant.
 * The view model derives the state from the data item, and configure() draws it before bind()
 * subscribes. A tapped row sends its id over selectionRelay, where selectionAction() turns it into
 * an action for actionRelay; the switch sends its action there directly. Subscriptions sit in
 * dispose bags that are replaced whole, so drawing a cell again drops the old ones.
 */
#include "Core/Scenes/Markets/Create/Cells/MarketsCreateWizardCells.hpp"

#include "Core/Helper/AssetColor.hpp"
#include "Core/Scenes/Markets/Create/Pages/MarketsCreateWizardPages.hpp"
#include "Core/Scenes/Markets/List/MarketsListControls.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindNamedView.hpp"
#include "Core/View/Components/Labels/LabelSmall.hpp"
#include "Core/View/Components/Labels/TitleMedium.hpp"
#include "Core/View/Layout.hpp"
#include "Platform/Rx/Rx.hpp"
#include "Platform/UI/CollectionViewLayout.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/Reactive.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/Switch.hpp"

namespace drovo {

MarketsCreateWizardBoolCellViewModel MarketsCreateWizardBoolCellViewModel::make(
    const MarketsCreateWizardDataItemType& dataItem, MarketsCreateWizardCellContainerViewModel containerViewModel,
    std::vector<MarketsCreateWizardBoolSelectionStructurePtr> structure, MarketsCreateWizardActionRelay actionRelay,
    MarketsCreateWizardPageItemPtr pageItem) {
    // Off unless the data item holds a bool selection that is on; the selected id is then that
    // item's structure id.
    auto state = MarketsCreateWizardBoolCellViewState::off();
    if (auto item = dataItem.value<MarketsCreateWizardBoolSelectionItem>(); item && item->isOn)
        state = MarketsCreateWizardBoolCellViewState::on(item->structureId());
    // Read before pageItem is moved from in the return below. A null page item gives an empty
    // title.
    std::string title = pageItem ? pageItem->title() : std::string();
    // Aggregate initialisation: the values must keep the order of the struct's fields. The {}
    // stands for selectionRelay, which gets a fresh relay here.
    return {std::move(containerViewModel), state,           std::move(structure), std::move(actionRelay), {},
            std::move(pageItem),           std::move(title)};
}

// Scans in order and skips null variants. With ids 4 and 7, asking for 7 returns an action that
// turns the second variant on, and asking for 9 returns nothing.
std::optional<MarketsCreateWizardActionPair> MarketsCreateWizardBoolCellViewModel::selectionAction(std::int64_t id) const {
    for (const auto& variant : structure)
        if (variant && variant->id() == id)
            return MarketsCreateWizardActionPair{
                MarketWizardCreateDataAction::setBoolSelection(MarketsCreateWizardBoolSelectionItem::on(variant)), pageItem};
    return std::nullopt;
}

MarketsCreateWizardBoolCellItem::MarketsCreateWizardBoolCellItem(ui::Rect frame)
    : MarketsCreateKindCellView("MarketsCreateWizardBoolCellItem", frame) {
    auto check = marketsPlayNamed<MarketsCheckView>("MarketsCreateWizardBoolCellItem.checkView", ui::Rect{0, 0, 24, 24});
    auto description = marketsPlayNamed<TitleMedium>("MarketsCreateWizardBoolCellItem.descriptionLabel", ui::Rect{});
    description->numberOfLines = 0;
    auto info = marketsPlayNamed<LabelSmall>("MarketsCreateWizardBoolCellItem.infoLabel", ui::Rect{});
    info->numberOfLines = 0;
    auto tapArea = marketsPlayNamed<ui::Button>("MarketsCreateWizardBoolCellItem.button", ui::Rect{});
    // The check before the description over its note; the whole row takes the tap.
    auto texts = layout::column(0, {description, info});
    // The button goes in last so that it lies over the check and the texts; placed earlier, it
    // would be covered by them.
    for (ui::ViewPtr v : {ui::ViewPtr(check), ui::ViewPtr(texts), ui::ViewPtr(tapArea)}) layout::adopt(v, *this);
    // The texts start at 36, which is the 24-wide check plus a gap of 12. The minimum height of 48
    // leaves 12 above and below the check; longer texts make the row taller.
    layout::activate({
        layout::edgesTo(*check, *this, {12, 0, 0, 0}, layout::edges::top | layout::edges::leading),
        layout::sizeOf(*check, 24, 24),
        layout::edgesTo(*texts, *this, {10, 36, 10, 0}, layout::edges::all),
        layout::atLeast(heightAnchor(), 48),
        layout::edgesTo(*tapArea, *this),
    });
    // The members are weak; the view hierarchy keeps the subviews alive.
    checkView = check;
    descriptionLabel = description;
    infoLabel = info;
    button = tapArea;
}

void MarketsCreateWizardBoolCellItem::configure(const MarketsCreateWizardBoolCellItemViewModel& model) {
    if (auto description = descriptionLabel.lock()) description->setText(model.description);
    marketsCreateShowLine(infoLabel, !model.info, model.info);
    marketsCreateShowCheck(checkView, model.isSelected);
    // Replacing the bag ends the previous tap subscription. Without this a row configured twice
    // would send its id twice per tap.
    disposeBag_ = rx::DisposeBag();
    // The relay and the id are captured by value because the model may be a short-lived local, as
    // it is in the loop that builds the variant rows.
    if (auto tapArea = button.lock())
        disposeBag_.insert(ui::reactive::tap(tapArea).subscribe(
            [relay = model.idSelectionRelay, id = model.id](const rx::Void&) { relay.accept(id); }));
}

MarketsCreateWizardBoolCellView::MarketsCreateWizardBoolCellView(ui::Rect frame)
    : MarketsCreateKindCellView("MarketsCreateWizardBoolCellView", frame) {
    auto title = marketsPlayNamed<TitleMedium>("MarketsCreateWizardBoolCellView.titleLabel", ui::Rect{});
    title->numberOfLines = 0;
    auto toggle = marketsPlayNamed<ui::Switch>("MarketsCreateWizardBoolCellView.stateSwitch", ui::Rect{0, 0, 51, 31});
    auto items = marketsPlayNamed<ui::StackView>("MarketsCreateWizardBoolCellView.itemsContainer");
    items->axis = ui::StackView::Axis::vertical;
    // Hidden until configure() has variants to show, so an off cell is just the title and the
    // switch.
    items->setHidden(true);
    // The title beside the switch, the variants (when on) under both.
    auto head = std::make_shared<ui::View>(ui::Rect{});
    for (ui::ViewPtr v : {ui::ViewPtr(title), ui::ViewPtr(toggle)}) layout::adopt(v, *head);
    auto rows = layout::column(0, {head, items});
    layout::pin(rows, *this, {0, 16, 0, 16});
    // The title is tied to the top and bottom of the head with 8 points each, so a long title
    // stretches it: 60 points of text need 76. A single short line falls back on the minimum of
    // 52.
    layout::activate({
        layout::atLeast(head->heightAnchor(), 52),
        layout::edgesTo(*title, *head, {8, 0, 8, 0}, layout::edges::top | layout::edges::leading | layout::edges::bottom),
        layout::after(*toggle, *title, 12),
        layout::edgesTo(*toggle, *head, {}, layout::edges::trailing | layout::edges::centerY),
        layout::sizeOf(*toggle, 51, 31),
    });
    titleLabel = title;
    stateSwitch = toggle;
    itemsContainer = items;
}

// Drops the subscriptions and the variant rows but leaves the title and the switch as they are;
// the next configure() sets those.
void MarketsCreateWizardBoolCellView::reset() {
    disposeBag_ = rx::DisposeBag();
    if (auto items = itemsContainer.lock()) {
        items->setHidden(true);
        marketsCreateEmptyStack(*items);
    }
}

void MarketsCreateWizardBoolCellView::configure(const MarketsCreateWizardBoolCellViewModel& model,
                                                const std::shared_ptr<MarketsCreateWizardCellDelegate>& newDelegate) {
    if (auto title = titleLabel.lock()) title->setText(model.title);
    delegate = newDelegate;
    if (auto toggle = stateSwitch.lock()) {
        // Set before bind() subscribes, so this value is the one that skip(1) there drops. Set
        // after it, redrawing the cell could be taken for a user's change and sent as an action.
        toggle->setOn(model.state.isOn, false);
        toggle->thumbTintColor = model.state.isOn ? assetColor("onPrimary") : assetColor("onSurfaceVariant").withAlpha(0.5);
    }
    if (!model.state.isOn) {
        reset();
    } else if (auto items = itemsContainer.lock(); items && !model.structure.empty()) {
        // The cell may be configured again without a reset, and the rows of the earlier model
        // would otherwise stay above the new ones.
        marketsCreateEmptyStack(*items);
        for (const auto& variant : model.structure) {
            if (!variant) continue;
            auto info = variant->info();
            // An empty info text becomes no info, so the row gets no blank line. With selected id
            // 7 the variant with id 7 is ticked; with no selected id, none is. The rows report on
            // the same selectionRelay that bind() listens to.
            MarketsCreateWizardBoolCellItemViewModel row{
                variant->description(), info.empty() ? std::nullopt : std::optional<std::string>(info),
                model.state.selectedItemId == variant->id(), model.selectionRelay, variant->id()};
            auto view = std::make_shared<MarketsCreateWizardBoolCellItem>(ui::Rect{});
            view->configure(row);
            items->addArrangedSubview(view);
        }
        items->setHidden(false);
    }
    // Must come last: the off branch calls reset(), which would throw away subscriptions made
    // earlier and leave the switch without an answer.
    bind(model);
}

void MarketsCreateWizardBoolCellView::bind(const MarketsCreateWizardBoolCellViewModel& model) {
    // A cell configured again without a reuse answers once, for its latest model.
    disposeBag_ = rx::DisposeBag();
    auto toggle = stateSwitch.lock();
    if (!toggle) return;
    // Held weakly so that the subscription does not keep the delegate alive. If the delegate is
    // gone, the layout call is skipped but the action is still sent.
    std::weak_ptr<MarketsCreateWizardCellDelegate> weakDelegate = delegate;
    // The stream begins with the switch's current value, which is no user action, hence skip(1).
    // Turning on picks the first variant: with ids 4 and 7 it sends 4. Without variants it sends
    // on with a null one.
    disposeBag_.insert(ui::reactive::isOn(toggle).skip(1).subscribe([model, weakDelegate](const bool& on) {
        auto item = on ? MarketsCreateWizardBoolSelectionItem::on(model.structure.empty() ? nullptr : model.structure.front())
                       : MarketsCreateWizardBoolSelectionItem::off();
        if (auto receiver = weakDelegate.lock()) receiver->invalidateLayout();
        model.actionRelay.accept({MarketWizardCreateDataAction::setBoolSelection(item), model.pageItem});
    }));
    // Receives the ids of tapped rows; an id that no variant has sends nothing.
    disposeBag_.insert(model.selectionRelay.asObservable().subscribe([model](const std::int64_t& id) {
        if (auto action = model.selectionAction(id)) model.actionRelay.accept(*action);
    }));
}

void MarketsCreateWizardBoolCellView::layoutSubviews() {
    ui::View::layoutSubviews();
    if (auto toggle = stateSwitch.lock()) {
        // Computed here because the frame is known only after layout. Half the shorter side gives
        // round ends: 15.5 for a 51 by 31 switch.
        toggle->layer().cornerRadius = std::min(toggle->frame().width(), toggle->frame().height()) / 2;
        toggle->setBackgroundColor(assetColor("surfaceVariant"));
        toggle->setTintColor(assetColor("surfaceVariant"));
    }
}

// The base constructor runs first and makes the container, which holdInput() needs in order to
// place the view.
MarketsCreateWizardBoolCell::MarketsCreateWizardBoolCell(ui::Rect frame)
    : MarketsCreateWizardFramedCell(frame, "MarketsCreateWizardBoolCell"),
      selectionView(holdInput<MarketsCreateWizardBoolCellView>()) {}

void MarketsCreateWizardBoolCell::configure(const MarketsCreateWizardBoolCellViewModel& model,
                                            const std::shared_ptr<MarketsCreateWizardCellDelegate>& delegate) {
    configureFrame(model.containerViewModel, delegate);
    selectionView->configure(model, delegate);
}

// Ends the old model's subscriptions, so a cell waiting for reuse no longer sends actions for its
// former page item.
void MarketsCreateWizardBoolCell::prepareForReuse() {
    ui::CollectionViewCell::prepareForReuse();
    selectionView->reset();
}

} // namespace drovo
