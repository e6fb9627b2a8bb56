/*
 * Runs the field tab of the match detail, adding player cells, a sponsor view and a long press to
 * what `MatchDetailTabController` does. Cells, sections and taps it does not recognise go to the
 * base class. A tap and a long press share one piece of state, whether the event grid of a player
 * cell is hidden: the long press opens the grid, and the next tap on that cell closes it instead
 * of opening the player.
 */
#include "Core/Scenes/MatchDetail/New/Screens/Field/MatchDetailFieldController.hpp"

#include "Core/Scenes/MatchDetail/New/MatchDetailSharedActions.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Field/MatchDetailFieldSectionModel.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Field/MatchDetailFieldSponsorView.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Field/MatchDetailFieldViewModel.hpp"
#include "Core/Scenes/Shared/MatchDetail/MatchDetailFieldPlayerCell.hpp"
#include "Core/Scenes/Shared/MatchDetail/MatchDetailFieldPlayerCellViewModel.hpp"
#include "Core/View/Components/Helpers/ViewHelpers.hpp"
#include "Core/View/Components/Shapes/GradientView.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"

namespace drovo {

using FieldControllerCellKind = MatchDetailSharedCellType::Kind;

// The base gets a copy of the pointer and the member takes it by move. Bases are initialised
// first, so moving in the base's argument would leave this class with a null view model.
MatchDetailFieldController::MatchDetailFieldController(std::shared_ptr<MatchDetailFieldViewModel> viewModel)
    : MatchDetailTabController(ClassName(typeName), viewModel),
      viewModel(std::move(viewModel)),
      longPressGestureRecognizer(std::make_shared<ui::LongPressGestureRecognizer>()),
      layoutProvider_(std::make_shared<MatchDetailFieldLayoutProvider>()) {}

MatchDetailFieldController::~MatchDetailFieldController() = default;

const std::shared_ptr<MatchDetailFieldLayoutProvider>& MatchDetailFieldController::layoutProvider() const {
    return layoutProvider_;
}

MatchDetailSharedSectionType MatchDetailFieldController::sectionType(int section) const {
    return MatchDetailTabController::sectionType(section);
}

void MatchDetailFieldController::viewDidLoad() {
    // `shared_from_this` needs an owning shared pointer, which does not exist yet in the
    // constructor, so the wiring is done here. The recognizer belongs to the controller and its
    // target must hold the controller weakly, or the two would keep each other alive.
    std::weak_ptr<MatchDetailFieldController> weak = std::static_pointer_cast<MatchDetailFieldController>(shared_from_this());
    // Set before the base's `viewDidLoad`, so that whatever the base starts finds the delegate and
    // the long press in place.
    layoutProvider_->delegate = std::static_pointer_cast<MatchDetailFieldController>(shared_from_this());
    longPressGestureRecognizer->addTarget([weak](ui::GestureRecognizer& sender) {
        if (auto self = weak.lock()) self->handleLongTap(sender);
    });
    MatchDetailTabController::viewDidLoad();
    if (auto button = liveButton.lock()) applyShadow(*button, ui::Color::black(), 8, 0.3, {0, 4});
    placeOtherMatchesView();
}

void MatchDetailFieldController::setupCollectionView() {
    auto collection = collectionView.lock();
    if (!collection) return;
    collection->setCollectionViewLayout(layoutProvider_->layout());
    // The recognizer sits on the collection itself, which is what lets `handleLongTap` use the
    // press location to look up an item.
    collection->addGestureRecognizer(longPressGestureRecognizer);
    registerSharedViews(*collection);
    collection->registerNib(MatchDetailFieldPlayerCell::typeName, MatchDetailFieldPlayerCell::typeName);
    // The type name serves both as the kind and as the reuse identifier; `tabSupplementaryView`
    // relies on this when it dequeues with the kind in both places.
    collection->registerSupplementaryNib(MatchDetailFieldSponsorView::typeName, MatchDetailFieldSponsorView::typeName,
                                         MatchDetailFieldSponsorView::typeName);
}

std::shared_ptr<ui::CollectionViewCell> MatchDetailFieldController::cell(ui::CollectionView& collection,
                                                                         const ui::IndexPath& path,
                                                                         const MatchDetailSharedCellType& item) {
    if (item.kind != FieldControllerCellKind::fieldPlayer) return MatchDetailTabController::cell(collection, path, item);
    auto cell = collection.dequeue<MatchDetailFieldPlayerCell>(MatchDetailFieldPlayerCell::typeName, path);
    // Without a cell or a model nothing is configured, and the dequeued cell is returned as it is.
    if (auto model = item.fieldPlayerModel; cell && model) cell->configure(*model);
    return cell;
}

// Sets the stacking on the field: players at 3 lie over the unavailable and loading cells at 2,
// and these over the sponsor view, which gets 1 below. No value means that this tab sets no order
// for the kind.
std::optional<double> MatchDetailFieldController::cellZPosition(FieldControllerCellKind kind) const {
    switch (kind) {
    case FieldControllerCellKind::fieldPlayer: return 3;
    case FieldControllerCellKind::unavailable:
    case FieldControllerCellKind::loading: return 2;
    default: return std::nullopt;
    }
}

std::shared_ptr<ui::CollectionReusableView> MatchDetailFieldController::tabSupplementaryView(
    ui::CollectionView& collection, const std::string& kind, const ui::IndexPath& path,
    const MatchDetailSharedSectionType& section) {
    using Kind = MatchDetailSharedSectionType::Kind;
    // Null unless all three hold: a field section of one or two teams, field data in it, and the
    // sponsor kind. The field data is read further down without another test.
    if ((section.kind != Kind::singleTeamField && section.kind != Kind::doubleTeamField) || !section.field ||
        kind != MatchDetailFieldSponsorView::typeName)
        return nullptr;
    auto view =
        std::dynamic_pointer_cast<MatchDetailFieldSponsorView>(collection.dequeueReusableSupplementaryView(kind, kind, path));
    if (!view) return nullptr;
    view->configure(section.field->fieldSponsorViewModel);
    view->layer().zPosition = 1;
    return view;
}

double MatchDetailFieldController::liveButtonInsetHeight() const {
    auto container = liveButtonContainer.lock();
    return container ? container->bounds().height() : 0;
}

// A tap on a player cell means one of two things. With the grid hidden it sends the player's
// identifier to the view model, except for a ghost, whose tap does nothing; with the grid open it
// only closes the grid. Both paths return, so the base never sees taps on player cells.
void MatchDetailFieldController::handleItemSelected(ui::CollectionViewCell& cell, const ui::IndexPath& path) {
    if (auto player = dynamic_cast<MatchDetailFieldPlayerCell*>(&cell)) {
        auto grid = player->eventCollectionViewContainer.lock();
        // A cell whose grid is gone is treated like one with the grid closed.
        if (!grid || grid->isHidden()) {
            auto shown = item(path);
            auto model = shown ? shown->fieldPlayerModel : nullptr;
            if (model && !model->isGhost) viewModel->actionsRelay().accept(MatchDetailSharedActions::tapPlayer(model->id));
            return;
        }
        // The grid a long press opened closes: the cell takes its normal look again.
        if (auto collection = collectionView.lock()) collection->reloadItems({path});
        return;
    }
    MatchDetailTabController::handleItemSelected(cell, path);
}

void MatchDetailFieldController::handleLongTap(ui::GestureRecognizer& sender) {
    // A long press reports several states; acting only on the last one opens the grid once per
    // press, for the cell under the point where the press ended.
    if (sender.state() != ui::GestureRecognizer::State::ended) return;
    auto collection = collectionView.lock();
    if (!collection) return;
    auto path = collection->indexPathForItem(sender.location());
    if (!path) return;
    // The cell on screen and the model of the same path are both needed: the cell holds the grid,
    // the model says whether there are events to show in it.
    auto player = std::dynamic_pointer_cast<MatchDetailFieldPlayerCell>(collection->cellForItem(*path));
    auto shown = item(*path);
    if (!player || !shown || shown->kind != FieldControllerCellKind::fieldPlayer) return;
    auto model = shown->fieldPlayerModel;
    auto grid = player->eventCollectionViewContainer.lock();
    // An open grid is left alone; closing it is the job of the tap in `handleItemSelected`.
    if (model && grid && grid->isHidden() && model->shouldShowEventsCollection) player->showEventsCollection();
}

void MatchDetailFieldController::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNibFor<MatchDetailFieldController>(
        typeName, [](MatchDetailFieldController& owner) { return buildLayout(owner, typeName); });
}

} // namespace drovo
