/*
 * Turns the user's choices in the filter bar into the model the list filters with, and into what
 * the bar shows. The constructor reads the use cases once, keeps the results in a shared State and
 * wires streams between the relays there: choices flow in through the selection relays, and chips,
 * rows, slider settings, button states and the combined model are derived from them. The criterion
 * chosen for sorting also decides which of two metrics, quotation or xevp, a reported range
 * belongs to. Handlers that write back into State hold it weakly, and its dispose bag ends them.
 * The public methods only hand out members of State.
 */
#include "Core/Scenes/Players/Filter/PlayersListFilterViewModel.hpp"

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Scenes/Players/List/PlayersListUseCases.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/Combine.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Driver.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace drovo {

using FilterButtonState = DefaultMarketsPlayFreeAgentsFilterButtonState;
using FilterTeamBadges = std::vector<MarketsPlayFreeAgentsFilterTeamCellViewModel>;

// Held through a shared_ptr so that the handlers below can keep a weak_ptr to it and find out
// whether it still exists.
struct PlayersListFilterViewModel::State {
    // selectedDivision starts from the member currentDivision, because the parameter has already
    // been moved from by then. Members are initialised in the order of their declaration, so
    // currentDivision must stay declared above selectedDivision.
    State(PlayersListSortingCriteria initial, std::shared_ptr<PlayersListFilterUseCases> bundle,
          std::vector<PlayersListSortingCriteria> offered, std::vector<PlayersListFilters> sections, std::string division,
          PlayersListFilterRange xevp, PlayersListFilterRange quotation)
        : useCases(std::move(bundle)),
          initialSorting(initial),
          criteria(std::move(offered)),
          filters(std::move(sections)),
          currentDivision(std::move(division)),
          xevpRange(xevp),
          quotationRange(quotation),
          selectedDivision(currentDivision),
          selectedSorting(initial) {}

    std::shared_ptr<PlayersListFilterUseCases> useCases;
    PlayersListSortingCriteria initialSorting;
    std::vector<PlayersListSortingCriteria> criteria;
    std::vector<PlayersListFilters> filters;
    std::string currentDivision;
    PlayersListFilterRange xevpRange;
    PlayersListFilterRange quotationRange;
    std::vector<PlayerRole> roleList;

    rx::PublishRelay<rx::Void> filterButtonTapped;
    rx::PublishRelay<rx::Void> sortButtonTapped;
    rx::PublishRelay<rx::Void> resetFilters;
    rx::BehaviorRelay<std::optional<std::string>> searchedText{std::string()};
    rx::BehaviorRelay<std::set<std::int64_t>> selectedChampionshipsId{{}};
    rx::BehaviorRelay<std::string> selectedDivision;
    // A publish relay stores no value, unlike the other selection relays. Streams that need a
    // range therefore either wait for the first report or supply a start value themselves.
    rx::PublishRelay<PlayersListFilterRange> selectedRange;
    rx::BehaviorRelay<std::set<PlayerRole>> selectedRoles{{}};
    rx::BehaviorRelay<PlayersListSortingCriteria> selectedSorting;
    rx::BehaviorRelay<std::set<std::int64_t>> selectedTeamsId{{}};
    // playersListAnyAge stands for no age choice: the filter button's state compares against it
    // and the reset writes it back.
    rx::BehaviorRelay<std::int64_t> selectedAge{playersListAnyAge};
    rx::BehaviorRelay<bool> areFiltersHidden{true};
    rx::BehaviorRelay<bool> isSortingHidden{true};
    rx::BehaviorRelay<FilterButtonState> sortButtonState{FilterButtonState::inactive};
    rx::BehaviorRelay<FilterButtonState> filterButtonState{FilterButtonState::inactive};

    bool isChampionshipsFilterHidden = true;
    bool isDivisionFilterHidden = true;
    bool isTeamsFilterHidden = true;
    double sortingTableViewHeight = 0;

    // These streams hold placeholders until the constructor replaces them. Teams, championships
    // and divisions keep their empty list when the league does not offer that filter, so a
    // subscriber gets a valid stream in either case.
    rx::Driver<FilterTeamBadges> championships = rx::Driver<FilterTeamBadges>::just({});
    rx::Driver<FilterTeamBadges> teams = rx::Driver<FilterTeamBadges>::just({});
    rx::Driver<std::vector<PlayersListFilterDivisionCellViewModel>> divisions =
        rx::Driver<std::vector<PlayersListFilterDivisionCellViewModel>>::just({});
    rx::Driver<std::vector<PlayersListFilterRoleCellViewModel>> roles =
        rx::Driver<std::vector<PlayersListFilterRoleCellViewModel>>::just({});
    rx::Driver<std::vector<PlayersListFilterSortingCellViewModel>> sortingCriteria =
        rx::Driver<std::vector<PlayersListFilterSortingCellViewModel>>::just({});
    rx::Driver<PlayersListFilterRangeViewModel> rangeFilterViewModel = rx::Driver<PlayersListFilterRangeViewModel>::just({});
    rx::Driver<std::string> secondColumnHeader = rx::Driver<std::string>::just("-");
    rx::Observable<PlayersListFilterModel> filterModel = rx::Observable<PlayersListFilterModel>::just({});
    // Declared as the last data member and so destroyed first: the subscriptions end while the
    // relays they listen to still exist.
    rx::DisposeBag disposeBag;

    // Quotation is the one criterion with a range of its own; every other criterion uses the xevp
    // range.
    PlayersListFilterRange fullRange(PlayersListSortingCriteria sorting) const {
        return sorting == PlayersListSortingCriteria::quotation ? quotationRange : xevpRange;
    }
};

namespace {

bool filterViewModelContains(const std::vector<PlayersListFilters>& filters, PlayersListFilters kind) {
    return std::find(filters.begin(), filters.end(), kind) != filters.end();
}

// Makes one chip per role of the list, in the list's order. A selected role that is not in the
// list gets no chip, and an empty selection gives all chips the neutral look at half opacity.
std::vector<PlayersListFilterRoleCellViewModel> filterViewModelRoleChips(const std::vector<PlayerRole>& list,
                                                                         const std::set<PlayerRole>& selected) {
    std::vector<PlayersListFilterRoleCellViewModel> chips;
    for (auto role : list) {
        PlayersListFilterRoleCellViewModel chip;
        chip.role = role;
        chip.roleText = toRaw(role);
        if (selected.contains(role)) {
            chip.containerBackgroundColor = color(role).withAlpha(0.2);
            chip.containerBorderColor = color(role);
            chip.roleTextColor = color(role);
            chip.containerAlpha = 1;
        } else {
            chip.containerBackgroundColor = playersListLightColor("surface");
            chip.containerBorderColor = playersListLightColor("onSurface");
            chip.roleTextColor = playersListLightColor("onSurface");
            chip.containerAlpha = 0.5;
        }
        chips.push_back(std::move(chip));
    }
    return chips;
}

} // namespace

// useCases must not be null, as it is dereferenced at once. The wiring below depends on order:
// State has to be filled before streams copy values out of it, and the button states need the
// range pairs built earlier.
PlayersListFilterViewModel::PlayersListFilterViewModel(PlayersListSortingCriteria initialSorting,
                                                       std::shared_ptr<PlayersListFilterUseCases> useCases, bool isVelandra,
                                                       PlayersListType type) {
    using C = PlayersListSortingCriteria;
    // Read once, in this order; later changes of the league do not reach this bar.
    auto criteria = useCases->sortingCriteriaUseCase->execute(type);
    auto filters = useCases->filtersUseCase->execute();
    auto division = useCases->currentDivision->execute();
    const auto xevp = useCases->xevpRange->execute();
    const auto quotation = useCases->quotationRange->execute();
    // The use cases and the values read from them are moved into State here, so from this point on
    // they have to be reached through s.
    state_ = std::make_shared<State>(initialSorting, std::move(useCases), std::move(criteria), std::move(filters),
                                     std::move(division), xevp, quotation);
    auto& s = *state_;
    // Not part of State's constructor, so it has to be set before the role chips stream further
    // down takes its copy of the list.
    s.roleList = isVelandra ? velandraRoles() : classicRoles();
    // A filter that is missing from the offered list is hidden; with an empty list all three of
    // these are.
    s.isDivisionFilterHidden = !filterViewModelContains(s.filters, PlayersListFilters::division);
    s.isTeamsFilterHidden = !filterViewModelContains(s.filters, PlayersListFilters::teams);
    s.isChampionshipsFilterHidden = !filterViewModelContains(s.filters, PlayersListFilters::championships);
    // Each criterion takes a row of 40, so five criteria give a height of 200 and none gives 0.
    s.sortingTableViewHeight = static_cast<double>(s.criteria.size()) * 40;

    s.secondColumnHeader =
        s.selectedSorting.asObservable()
            .map([](C sorting) {
                return localizedString(sorting == C::quotation ? "players_list.quotation_header" : "players_list.xevp_header");
            })
            .asDriver(std::string("-"));

    // The last range chosen for each metric, each starting full.
    auto pairs = s.selectedRange.asObservable().withLatestFrom(s.selectedSorting.asObservable(),
                                                               [](PlayersListFilterRange range, C sorting) {
                                                                   return std::pair{range, sorting};
                                                               });
    // A pair arises only when a range is reported, and carries the sorting in force at that
    // moment. If 5 to 20 is reported while sorting by quotation, it passes the quotation filter
    // alone and the xevp selection keeps its last value. The start values let both selections be
    // combined before the slider has reported anything.
    auto xevpSelection = pairs.filter([](const auto& p) { return p.second != C::quotation; })
                             .map([](const auto& p) { return p.first; })
                             .startWith(s.xevpRange)
                             .distinctUntilChanged();
    auto quotationSelection = pairs.filter([](const auto& p) { return p.second == C::quotation; })
                                  .map([](const auto& p) { return p.first; })
                                  .startWith(s.quotationRange)
                                  .distinctUntilChanged();
    auto selections = rx::combineLatest(xevpSelection, quotationSelection);
    {
        auto rangeUseCase = s.useCases->rangeFilterViewModel;
        const auto xevp = s.xevpRange;
        const auto quotation = s.quotationRange;
        // Emits when the sorting moves between quotation and the rest, not on each change of
        // criterion: switching between two criteria other than quotation leaves the slider alone.
        // A reported range does not emit either; it is merely picked up at the next switch, so
        // returning to a metric brings back the range last chosen for it.
        s.rangeFilterViewModel =
            s.selectedSorting.asObservable()
                .distinctUntilChanged([](C sorting) { return sorting == C::quotation; })
                .withLatestFrom(selections,
                                [rangeUseCase, xevp, quotation](C sorting, const auto& selected) {
                                    return rangeUseCase->execute(sorting, xevp, quotation, std::get<0>(selected),
                                                                 std::get<1>(selected));
                                })
                .asDriver(PlayersListFilterRangeViewModel{"", static_cast<float>(xevp.min), static_cast<float>(xevp.max),
                                                          static_cast<float>(xevp.min), static_cast<float>(xevp.max)});
    }

    {
        // The lambdas stored in State capture copies of what they need instead of s. Capturing the
        // shared State would make it own itself, and a plain reference could outlive it.
        const auto criteria = s.criteria;
        auto relay = std::make_shared<rx::BehaviorRelay<C>>(s.selectedSorting);
        // All rows are rebuilt at each change of the sorting, with the current criterion marked.
        // If the current criterion is not among those offered, no row is marked.
        s.sortingCriteria = s.selectedSorting.asObservable()
                                .map([criteria, relay](C current) {
                                    std::vector<PlayersListFilterSortingCellViewModel> rows;
                                    for (auto criterion : criteria)
                                        rows.push_back({localizedString(std::string("players_list.sorting.") +
                                                                        caseName(criterion) + ".description"),
                                                        criterion == current, criterion, relay});
                                    return rows;
                                })
                                .asDriver(std::vector<PlayersListFilterSortingCellViewModel>{});
    }

    // The teams are fetched once, and only when the filter is offered. Later selections map the
    // same list again, so a tap changes the marking but does not load teams anew. Championships
    // below work the same way.
    if (!s.isTeamsFilterHidden) {
        auto useCase = s.useCases->teamsViewModels;
        auto teams = useCase->teams();
        s.teams = s.selectedTeamsId.asObservable()
                      .map([useCase, teams](const std::set<std::int64_t>& selected) { return useCase->execute(teams, selected); })
                      .asDriver(FilterTeamBadges{});
    }
    if (!s.isChampionshipsFilterHidden) {
        auto useCase = s.useCases->championshipsViewModels;
        auto championships = useCase->championships();
        s.championships = s.selectedChampionshipsId.asObservable()
                              .map([useCase, championships](const std::set<std::int64_t>& selected) {
                                  return useCase->execute(championships, selected);
                              })
                              .asDriver(FilterTeamBadges{});
    }
    // This use case receives the relay itself and not a mapped stream, so it derives the chips
    // from the selection on its own.
    if (!s.isDivisionFilterHidden) s.divisions = s.useCases->divisionsViewModels->execute(s.selectedDivision);
    {
        const auto list = s.roleList;
        s.roles = s.selectedRoles.asObservable()
                      .map([list](const std::set<PlayerRole>& selected) { return filterViewModelRoleChips(list, selected); })
                      .asDriver(std::vector<PlayersListFilterRoleCellViewModel>{});
    }

    // The filter pipeline: eight actions, repeats dropped per input, folded at every change.
    using A = PlayersListFilterAction;
    // Every emission carries all eight actions in this fixed order, not just the one that changed.
    // Of the inputs only selectedRange has no stored value, which is what holds back the first
    // model. The outer distinctUntilChanged compares the finished models, so a change that leads
    // to an equal model is not published.
    s.filterModel =
        rx::combineLatest(
            [](const A& sort, const A& team, const A& championship, const A& role, const A& age, const A& range,
               const A& division, const A& search) {
                return PlayersListFilterModel({sort, team, championship, role, age, range, division, search});
            },
            s.selectedSorting.asObservable().map([](C c) { return A::sort(c); }).distinctUntilChanged(),
            s.selectedTeamsId.asObservable()
                .map([](const std::set<std::int64_t>& v) { return A::team(v); })
                .distinctUntilChanged(),
            s.selectedChampionshipsId.asObservable()
                .map([](const std::set<std::int64_t>& v) { return A::championship(v); })
                .distinctUntilChanged(),
            s.selectedRoles.asObservable().map([](const std::set<PlayerRole>& v) { return A::role(v); }).distinctUntilChanged(),
            s.selectedAge.asObservable().map([](std::int64_t v) { return A::age(v); }).distinctUntilChanged(),
            s.selectedRange.asObservable().map([](PlayersListFilterRange v) { return A::range(v); }).distinctUntilChanged(),
            s.selectedDivision.asObservable().map([](const std::string& v) { return A::division(v); }).distinctUntilChanged(),
            s.searchedText.asObservable()
                .map([](const std::optional<std::string>& v) { return A::search(v); })
                .distinctUntilChanged())
            .distinctUntilChanged();

    // Panels: a button toggles its own panel and closes the other.
    std::weak_ptr<State> weak = state_;
    s.filterButtonTapped.asObservable()
        .subscribe([weak](rx::Void) {
            // The subscription lives in State's own bag, so a strong capture would form a cycle
            // and State would never be freed.
            if (auto st = weak.lock()) {
                // The other panel is closed before this one is toggled, so observers never see
                // both open. From the start, where both are hidden, a first tap shows the filters
                // and a second hides them again.
                st->isSortingHidden.accept(true);
                st->areFiltersHidden.accept(!st->areFiltersHidden.value());
            }
        })
        .disposed(s.disposeBag);
    s.sortButtonTapped.asObservable()
        .subscribe([weak](rx::Void) {
            if (auto st = weak.lock()) {
                st->areFiltersHidden.accept(true);
                st->isSortingHidden.accept(!st->isSortingHidden.value());
            }
        })
        .disposed(s.disposeBag);

    // The relay replays its value on subscription, so the button state is set during construction,
    // to inactive, because the selection starts at initialSorting. Choosing another criterion
    // makes it active and going back makes it inactive again.
    s.selectedSorting.asObservable()
        .map([initialSorting](C c) { return c == initialSorting ? FilterButtonState::inactive : FilterButtonState::active; })
        .subscribe([weak](FilterButtonState state) {
            if (auto st = weak.lock()) st->sortButtonState.accept(state);
        })
        .disposed(s.disposeBag);

    {
        const auto division = s.currentDivision;
        const auto xevp = s.xevpRange;
        const auto quotation = s.quotationRange;
        // Compares a reported range with the full range of the metric it was reported for. With a
        // full xevp range of 0 to 10, a report of 2 to 10 gives false. A change of sorting alone
        // does not recompute this; the flag waits for the next report.
        auto rangeIsFull =
            pairs.map([xevp, quotation](const auto& p) { return p.first == (p.second == C::quotation ? quotation : xevp); });
        // Each input is true while its filter is at its default, and a single false makes the
        // button active: choosing one team is enough. For the division the default is the user's
        // own, not an empty choice. Sorting and search are left out on purpose of this state.
        // Until a first range arrives nothing is emitted and the button keeps its initial inactive
        // state.
        rx::combineLatest(
            [](bool teams, bool championships, bool roles, bool age, bool division, bool range) {
                return teams && championships && roles && age && division && range ? FilterButtonState::inactive
                                                                                   : FilterButtonState::active;
            },
            s.selectedTeamsId.asObservable().map([](const std::set<std::int64_t>& v) { return v.empty(); }),
            s.selectedChampionshipsId.asObservable().map([](const std::set<std::int64_t>& v) { return v.empty(); }),
            s.selectedRoles.asObservable().map([](const std::set<PlayerRole>& v) { return v.empty(); }),
            s.selectedAge.asObservable().map([](std::int64_t v) { return v == playersListAnyAge; }),
            s.selectedDivision.asObservable().map([division](const std::string& v) { return v == division; }), rangeIsFull)
            .subscribe([weak](FilterButtonState state) {
                if (auto st = weak.lock()) st->filterButtonState.accept(state);
            })
            .disposed(s.disposeBag);
    }

    // Reset: only while a filter is active; the sorting and the search stay.
    s.resetFilters.asObservable()
        .subscribe([weak](rx::Void) {
            auto st = weak.lock();
            // The state is checked once, before anything is cleared. It may turn inactive halfway
            // through the steps below, and they still all run.
            if (!st || st->filterButtonState.value() == FilterButtonState::inactive) return;
            // The relays are cleared one after another, so the list can receive models in between:
            // with a team and a role chosen, it first gets one without the team but still with the
            // role, then one without both. Relays already at their default add no model, since
            // repeats are dropped per input.
            st->selectedTeamsId.accept({});
            st->selectedChampionshipsId.accept({});
            st->selectedRoles.accept({});
            st->selectedAge.accept(playersListAnyAge);
            st->selectedDivision.accept(st->currentDivision);
            // Restores the range of the metric currently used for sorting; the selection
            // remembered for the other metric stays as it was.
            st->selectedRange.accept(st->fullRange(st->selectedSorting.value()));
        })
        .disposed(s.disposeBag);
}

// When the last holder of state_ goes, State is destroyed together with its bag, which ends the
// internal subscriptions.
PlayersListFilterViewModel::~PlayersListFilterViewModel() = default;

// These methods are const and still give out relays that can be written to, because constness of
// the view model does not extend through the shared_ptr. The references point into State and must
// not be used after it is gone.
rx::PublishRelay<rx::Void>& PlayersListFilterViewModel::filterButtonTapped() const { return state_->filterButtonTapped; }
rx::PublishRelay<rx::Void>& PlayersListFilterViewModel::sortButtonTapped() const { return state_->sortButtonTapped; }
rx::PublishRelay<rx::Void>& PlayersListFilterViewModel::resetFilters() const { return state_->resetFilters; }
rx::BehaviorRelay<std::optional<std::string>>& PlayersListFilterViewModel::searchedText() const { return state_->searchedText; }
rx::BehaviorRelay<std::set<std::int64_t>>& PlayersListFilterViewModel::selectedChampionshipsId() const {
    return state_->selectedChampionshipsId;
}
rx::BehaviorRelay<std::string>& PlayersListFilterViewModel::selectedDivision() const { return state_->selectedDivision; }
rx::PublishRelay<PlayersListFilterRange>& PlayersListFilterViewModel::selectedRange() const { return state_->selectedRange; }
rx::BehaviorRelay<std::set<PlayerRole>>& PlayersListFilterViewModel::selectedRoles() const { return state_->selectedRoles; }
rx::BehaviorRelay<PlayersListSortingCriteria>& PlayersListFilterViewModel::selectedSorting() const {
    return state_->selectedSorting;
}
rx::BehaviorRelay<std::set<std::int64_t>>& PlayersListFilterViewModel::selectedTeamsId() const { return state_->selectedTeamsId; }
rx::BehaviorRelay<std::int64_t>& PlayersListFilterViewModel::selectedAge() const { return state_->selectedAge; }
rx::BehaviorRelay<bool>& PlayersListFilterViewModel::areFiltersHidden() const { return state_->areFiltersHidden; }
rx::BehaviorRelay<bool>& PlayersListFilterViewModel::isSortingHidden() const { return state_->isSortingHidden; }
rx::BehaviorRelay<FilterButtonState>& PlayersListFilterViewModel::sortButtonState() const { return state_->sortButtonState; }
rx::BehaviorRelay<FilterButtonState>& PlayersListFilterViewModel::filterButtonState() const { return state_->filterButtonState; }
// Streams are returned by value, so in contrast to the relays above a caller does not hold a
// reference into State.
rx::Driver<FilterTeamBadges> PlayersListFilterViewModel::championships() const { return state_->championships; }
rx::Driver<FilterTeamBadges> PlayersListFilterViewModel::teams() const { return state_->teams; }
rx::Driver<std::vector<PlayersListFilterDivisionCellViewModel>> PlayersListFilterViewModel::divisions() const {
    return state_->divisions;
}
rx::Driver<std::vector<PlayersListFilterRoleCellViewModel>> PlayersListFilterViewModel::roles() const { return state_->roles; }
rx::Driver<std::vector<PlayersListFilterSortingCellViewModel>> PlayersListFilterViewModel::sortingCriteria() const {
    return state_->sortingCriteria;
}
rx::Driver<PlayersListFilterRangeViewModel> PlayersListFilterViewModel::rangeFilterViewModel() const {
    return state_->rangeFilterViewModel;
}
rx::Driver<std::string> PlayersListFilterViewModel::secondColumnHeader() const { return state_->secondColumnHeader; }
rx::Observable<PlayersListFilterModel> PlayersListFilterViewModel::filterModel() const { return state_->filterModel; }
bool PlayersListFilterViewModel::isChampionshipsFilterHidden() const { return state_->isChampionshipsFilterHidden; }
bool PlayersListFilterViewModel::isDivisionFilterHidden() const { return state_->isDivisionFilterHidden; }
bool PlayersListFilterViewModel::isTeamsFilterHidden() const { return state_->isTeamsFilterHidden; }
double PlayersListFilterViewModel::sortingTableViewHeight() const { return state_->sortingTableViewHeight; }
// From here on the getters return what was read or chosen during construction. None of it changes
// afterwards, so callers need not observe it.
const std::shared_ptr<PlayersListFilterUseCases>& PlayersListFilterViewModel::useCases() const { return state_->useCases; }
const std::vector<PlayersListSortingCriteria>& PlayersListFilterViewModel::criteria() const { return state_->criteria; }
const std::string& PlayersListFilterViewModel::currentDivision() const { return state_->currentDivision; }
PlayersListFilterRange PlayersListFilterViewModel::xevpRange() const { return state_->xevpRange; }
PlayersListFilterRange PlayersListFilterViewModel::quotationRange() const { return state_->quotationRange; }
const std::vector<PlayerRole>& PlayersListFilterViewModel::roleList() const { return state_->roleList; }

} // namespace drovo
