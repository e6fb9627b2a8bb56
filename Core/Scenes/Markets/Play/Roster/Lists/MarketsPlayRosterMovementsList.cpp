/*
 * Adapts the shared movements list to the roster market, which has no market item of its own, by
 * making one up for the current division. The view model feeds that item to the shared list and
 * listens to the module's division relay: a new code updates the repository, then the item, then
 * asks for a reload. The controller reuses the shared screen and adds a strip with the division
 * button, tied to the same relay. The relay is thus the one path by which a choice of division
 * reaches the rows.
 */
#include "Core/Scenes/Markets/Play/Roster/Lists/MarketsPlayRosterMovementsList.hpp"
#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindOutlet.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindNamedView.hpp"
#include "Core/Scenes/Markets/Play/Roster/Lists/MarketsPlayRosterMovementsListController.hpp"

#include "Core/Scenes/Markets/List/MarketsLeagueRepository.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementsListViewModel.hpp"
#include "Core/Scenes/Markets/Play/Roster/Lists/MarketsPlayRosterTeamsList.hpp"
#include "Core/Scenes/Markets/Play/Utils/MarketsPlayLayout.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayItem.hpp"
#include "Core/View/Layout.hpp"
#include "Platform/Foundation/Date.hpp"
#include "Platform/Rx/Rx.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/MenuButton.hpp"
#include "Platform/UI/NavigationController.hpp"

namespace drovo {

namespace {

// The roster market as the shared list sees it: a running market of the
// `admin` kind in the division, whose movements nobody cancels.
std::shared_ptr<const MarketsPlayItem> marketsRosterItem(const std::string& division) {
    // A new object for each division; publishing it is how the shared list learns of the change.
    // Once returned it can be read but not altered.
    auto item = std::make_shared<MarketsPlayItem>();
    item->division = division;
    item->type = MarketsType::admin;
    item->name = "Gestione rose";
    // Never closed: the roster market has no end.
    item->endDate = fnd::Date::fromTimeIntervalSinceReferenceDate(1e12);
    return item;
}

} // namespace

// The list is built on items_ while that still holds null; the first real item arrives when the
// division subscription below gets the relay's current value. Without a divisions use case the
// list of divisions is empty, which also hides the selector.
MarketsPlayRosterMovementsListViewModel::MarketsPlayRosterMovementsListViewModel(
    std::shared_ptr<MarketsPlayMovementsListNetworkRepository> networkRepository, MarketsPlayRosterMovementsListUseCases useCases,
    rx::BehaviorRelay<std::string> division, MarketsPlayMovementsListType listType, LeagueType leagueType)
    : list(std::make_shared<MarketsPlayMovementsListViewModel>(items_.asObservable(), networkRepository,
                                                               useCases.movementsUseCases, leagueType, listType)),
      divisions(useCases.divisionsUseCase ? useCases.divisionsUseCase->execute() : std::vector<std::string>{}),
      selectedDivision(std::move(division)) {
    // The list's division follows the module's: the repository's path, the
    // item the list reads, and a reload once the list has loaded.
    auto loaded = std::make_shared<bool>(false);
    // Turns true at the first refresh signal, not when rows arrive. Until then a division change
    // only sets the path and the item, as the first refresh will read both anyway.
    list->refreshData().asObservable().take(1).subscribe([loaded](const rx::Void&) { *loaded = true; }).disposed(disposeBag_);
    std::weak_ptr<MarketsPlayMovementsListNetworkRepository> weakRepository = networkRepository;
    std::weak_ptr<MarketsPlayMovementsListViewModel> weakModel = list;
    auto items = items_;
    selectedDivision.asObservable()
        .subscribe([items, weakRepository, weakModel, loaded](const std::string& code) {
            // Comes before the reload, which would otherwise still ask for the old division. The
            // repository and the list are held weakly, so this subscription does not prolong their
            // lives.
            if (auto alive = weakRepository.lock()) alive->updateDivision(code);
            // The null check lets the first code through. Starting with "A", the item for "A" is
            // published without a reload; "B" after the first refresh publishes a new item and
            // reloads; "B" once more stops here, so the list is not loaded twice.
            if (items.value() && items.value()->division == code) return;
            items.accept(marketsRosterItem(code));
            if (auto model = weakModel.lock(); model && *loaded) model->refreshData().accept(rx::Void{});
        })
        .disposed(disposeBag_);
}

MarketsPlayRosterMovementsListViewModel::~MarketsPlayRosterMovementsListViewModel() = default;

// The base is initialised before the member, so model->list is read while model still holds its
// pointer and the move comes after.
MarketsPlayRosterMovementsListController::MarketsPlayRosterMovementsListController(
    std::shared_ptr<MarketsPlayRosterMovementsListViewModel> model)
    : MarketsPlayMovementsListController(model->list), rosterViewModel(std::move(model)) {
    divisionButtonContainer = marketsPlayNamed<ui::View>("MarketsPlayRosterMovementsListController.divisionButtonContainer");
    divisionButton = marketsPlayFramedOutlet<ui::MenuButton>(*divisionButtonContainer, "MarketsPlayRosterMovementsListController",
                                                             "divisionButton", {0, 0, 60, 32});
}

MarketsPlayRosterMovementsListController::~MarketsPlayRosterMovementsListController() = default;

std::optional<std::string> MarketsPlayRosterMovementsListController::screenName() const {
    return viewModel->analyticsIdentifier();
}

void MarketsPlayRosterMovementsListController::viewDidLoad() {
    // The base goes first, so the strip added next lies above the views already there.
    MarketsPlayMovementsListController::viewDidLoad();
    auto root = view();
    root->addSubview(divisionButtonContainer);
    // The division's chip at the start of a strip under the bars.
    layout::pinToSafeArea(divisionButtonContainer, *root, {}, layout::edges::top | layout::edges::sides);
    // The strip is pinned at the top and sides only, so it needs its own height. The button, 32
    // high and centred in 44, keeps 6 free above and below.
    layout::activate({
        layout::heightOf(*divisionButtonContainer, 44),
        layout::edgesTo(*divisionButton, *divisionButtonContainer, {0, 16, 0, 0},
                        layout::edges::leading | layout::edges::centerY),
        layout::sizeOf(*divisionButton, 60, 32),
    });
    // Set before the early return, so with no division or just one the strip is hidden and neither
    // menu nor title is bound.
    divisionButtonContainer->setHidden(!rosterViewModel->showDivisionSelector());
    if (!rosterViewModel->showDivisionSelector()) return;
    marketsPlayRosterDivisionMenu(*divisionButton, rosterViewModel->divisions, rosterViewModel->selectedDivision);
    marketsPlayRosterBindDivisionTitle(divisionButton, rosterViewModel->selectedDivision, disposeBag);
}

void MarketsPlayRosterMovementsListController::viewWillAppear(bool animated) {
    // Runs before the bar is shown below, so this screen has the last word on the bar's
    // visibility.
    MarketsPlayMovementsListController::viewWillAppear(animated);
    // The roster home keeps its bar (title and the way back).
    if (auto navigation = navigationController()) navigation->setNavigationBarHidden(false, animated);
}

} // namespace drovo
