/*
 * Runs the list tab: it installs the list's layout, fills the sponsor band and checks each row for
 * a blink as it comes on screen. Shared work stays in MatchDetailTabController, and the overrides
 * add the list's own parts to it. The layout provider asks this controller, as its delegate, for
 * the kind of a section, and the starters section's model then carries the sponsor into
 * tabSupplementaryView. The controller owns the provider while the provider points back weakly, so
 * neither keeps the other alive in a cycle.
 */
#include "Core/Scenes/MatchDetail/New/Screens/List/MatchDetailListController.hpp"

#include <cstdlib>

#include "Core/Scenes/MatchDetail/New/Screens/List/MatchDetailListGetSectionsUseCases.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/List/MatchDetailListSponsorView.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/List/MatchDetailListViewModel.hpp"
#include "Core/Scenes/Shared/MatchDetail/MatchDetailListDoublePlayerCellViewModel.hpp"
#include "Core/Scenes/Shared/MatchDetail/MatchDetailListPlayerCells.hpp"
#include "Core/Scenes/Shared/MatchDetail/MatchDetailListPlayerViewModel.hpp"
#include "Core/Scenes/Shared/MatchDetail/MatchDetailListSinglePlayerCellViewModel.hpp"
#include "Core/View/Components/Shapes/GradientView.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"

namespace drovo {

using ListControllerCellKind = MatchDetailSharedCellType::Kind;

// The base is initialised first and gets a copy of the pointer; the move into the field comes
// after it. Inside the initialisers the name viewModel means the parameter, so swapping the copy
// and the move would hand the base an empty pointer.
MatchDetailListController::MatchDetailListController(std::shared_ptr<MatchDetailListViewModel> viewModel)
    : MatchDetailTabController(ClassName(typeName), viewModel),
      viewModel(std::move(viewModel)),
      layoutProvider_(std::make_shared<MatchDetailListLayoutProvider>()) {}

MatchDetailListController::~MatchDetailListController() = default;

const std::shared_ptr<MatchDetailListLayoutProvider>& MatchDetailListController::layoutProvider() const {
    return layoutProvider_;
}

MatchDetailSharedSectionType MatchDetailListController::sectionType(int section) const {
    return MatchDetailTabController::sectionType(section);
}

void MatchDetailListController::viewDidLoad() {
    // Set before the base loads, because the provider answers with empty sections while it has no
    // delegate. shared_from_this needs the controller to be held by a shared_ptr by now.
    layoutProvider_->delegate = std::static_pointer_cast<MatchDetailListController>(shared_from_this());
    MatchDetailTabController::viewDidLoad();
}

void MatchDetailListController::viewWillAppear(bool animated) {
    MatchDetailTabController::viewWillAppear(animated);
    placeOtherMatchesView();
}

void MatchDetailListController::setupCollectionView() {
    auto collection = collectionView.lock();
    if (!collection) return;
    collection->setCollectionViewLayout(layoutProvider_->layout());
    registerSharedViews(*collection);
    // This name must equal the provider's sponsorKind: the layout asks for the band under that
    // kind, and tabSupplementaryView returns null for a kind other than this one.
    collection->registerSupplementaryNib(MatchDetailListSponsorView::typeName, MatchDetailListSponsorView::typeName,
                                         MatchDetailListSponsorView::typeName);
}

std::shared_ptr<ui::CollectionViewCell> MatchDetailListController::cell(ui::CollectionView& collection, const ui::IndexPath& path,
                                                                        const MatchDetailSharedCellType& item) {
    // The list's sections never hold pitch figures.
    if (item.kind == ListControllerCellKind::fieldPlayer) std::abort();
    return MatchDetailTabController::cell(collection, path, item);
}

// The values form one stack with the rest of the tab: the header gradient lies at 0, messages at
// 1, team headers at 2, the sponsor band at 3, and player rows and the navigation bar at 4.
// Changing one value can put a row under the band.
std::optional<double> MatchDetailListController::cellZPosition(ListControllerCellKind kind) const {
    switch (kind) {
    case ListControllerCellKind::navigationBar:
    case ListControllerCellKind::listSinglePlayer:
    case ListControllerCellKind::listDoublePlayer: return 4;
    case ListControllerCellKind::singleTeamHeader:
    case ListControllerCellKind::doubleTeamHeader: return 2;
    case ListControllerCellKind::unavailable:
    case ListControllerCellKind::loading: return 1;
    default: return std::nullopt;
    }
}

std::shared_ptr<ui::CollectionReusableView> MatchDetailListController::tabSupplementaryView(
    ui::CollectionView& collection, const std::string& kind, const ui::IndexPath& path,
    const MatchDetailSharedSectionType& section) {
    if (section.kind != MatchDetailSharedSectionType::Kind::startersList || kind != MatchDetailListSponsorView::typeName)
        return nullptr;
    auto view =
        std::dynamic_pointer_cast<MatchDetailListSponsorView>(collection.dequeueReusableSupplementaryView(kind, kind, path));
    if (!view) return nullptr;
    // A section without a starters model or sponsor passes nullopt, which configure ignores, so
    // the dequeued view stays as it was.
    view->configure(section.starters ? section.starters->sponsorViewModel : std::nullopt);
    view->layer().zPosition = 3;
    return view;
}

// The whole band the button stands in, as the pitch's: the button's own
// height left the last rows (the line-ups' dates) under the band's margins.
double MatchDetailListController::liveButtonInsetHeight() const {
    auto container = liveButtonContainer.lock();
    return container ? container->bounds().height() : 0;
}

// The item at the path tells which players the row shows, and the cell gives the views to blink.
// The cell's class picks the branch, so a cell that is neither player row passes through
// untouched.
void MatchDetailListController::willDisplayItem(ui::CollectionViewCell& cell, const ui::IndexPath& path) {
    auto shown = item(path);
    if (!shown || !viewModel) return;
    // A player without a time stamp is not recorded at all. recordShown runs before the blink view
    // is looked up, so the sight counts even if that view has gone.
    auto check = [this](const MatchDetailListPlayerViewModel& player, const std::weak_ptr<ui::View>& blinkView) {
        if (!player.lastUpdated) return;
        if (viewModel->recordShown(player.id, player.lastUpdated))
            if (auto view = blinkView.lock()) matchDetailListBlink(view);
    };
    if (auto row = dynamic_cast<MatchDetailListDoublePlayerCell*>(&cell)) {
        auto pair = shown->listDoublePlayerModel;
        if (!pair) return;
        // Each side is checked on its own, so a row can blink one player, both or none.
        if (pair->homePlayerModel) check(*pair->homePlayerModel, row->homePlayer.blinkView);
        if (pair->awayPlayerModel) check(*pair->awayPlayerModel, row->awayPlayer.blinkView);
    } else if (auto single = dynamic_cast<MatchDetailListSinglePlayerCell*>(&cell)) {
        if (auto model = shown->listSinglePlayerModel) check(model->playerModel, single->blinkView);
    }
}

void MatchDetailListController::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNibFor<MatchDetailListController>(
        typeName, [](MatchDetailListController& owner) { return buildLayout(owner, typeName); });
}

} // namespace drovo
