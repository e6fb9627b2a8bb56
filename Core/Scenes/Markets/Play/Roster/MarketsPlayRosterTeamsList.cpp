/*
 * Decides whether the roster market may be used for a division, and supplies the team rows or the
 * message that explains why not. The view model joins refresh requests with the selected division,
 * runs the state check and splits its shared result into rows and an empty-view model. Picked
 * teams and import requests travel the other way, through relays into use cases that trigger the
 * router. Nothing is checked until a first refresh arrives, because that relay holds no initial
 * value.
 */
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterTeamsList.hpp"

#include "Core/Helper/LocalizedString.hpp"
#include "Core/Manager/ConfigurationKey.hpp"
#include "Core/Manager/ConfigurationValues.hpp"
#include "Core/Scenes/Markets/Create/Services/MarketsPlayRosterOpenStateNetworkRepository.hpp"
#include "Core/Scenes/Markets/List/MarketsLeagueRepository.hpp"
#include "Core/Helper/AssetColor.hpp"
#include "Platform/Foundation/PercentEncoding.hpp"
#include "Platform/Rx/Rx.hpp"

namespace drovo {

// ---- use cases

MarketsPlayRosterTeamsListGetMarketStateUseCase::MarketsPlayRosterTeamsListGetMarketStateUseCase(
    std::shared_ptr<const MarketsUserRepository> userRepository,
    std::shared_ptr<MarketsPlayRosterOpenStateRepository> openRepository,
    std::shared_ptr<const MarketsLeagueRepository> leagueRepository)
    : userRepository(std::move(userRepository)), openRepository(std::move(openRepository)),
      leagueRepository(std::move(leagueRepository)) {}

// The conditions are tested in order and the first that fails gives the reason. A user who is not
// an admin, in a league with hidden rosters, is therefore told about the hidden rosters. The
// repository is asked about the open state only after the checks that need no answer from it.
rx::Observable<MarketsPlayRosterState> MarketsPlayRosterTeamsListGetMarketStateUseCase::execute(
    const std::string& division) const {
    using R = MarketsPlayRosterStateReason;
    if (leagueRepository && leagueRepository->hasHiddenRosters())
        return rx::Observable<MarketsPlayRosterState>::just(MarketsPlayRosterState::closed(R::hiddenRosters));
    // A missing user repository counts as not being an admin, whereas a missing league repository
    // above does not count as hidden rosters.
    if (!userRepository || !userRepository->isAdmin())
        return rx::Observable<MarketsPlayRosterState>::just(MarketsPlayRosterState::closed(R::notAdmin));
    if (!openRepository)
        return rx::Observable<MarketsPlayRosterState>::just(MarketsPlayRosterState::closed(R::overlap));
    // A failure becomes an ordinary closed value. If the error went through, it would end the view
    // model's stream and later refreshes would have no effect.
    return openRepository->checkOpenState(division)
        .map([](const bool& open) { return open ? MarketsPlayRosterState::open() : MarketsPlayRosterState::closed(R::overlap); })
        .catchError([](const fnd::Error&) {
            return rx::Observable<MarketsPlayRosterState>::just(MarketsPlayRosterState::closed(R::loadFailed));
        });
}

std::vector<MarketsPlayRosterTeamsListCellViewModel> MarketsPlayRosterTeamsListGetTeamCellsUseCase::execute(
    const std::string& division) const {
    std::vector<MarketsPlayRosterTeamsListCellViewModel> cells;
    // Without a repository or a chosen division the list is empty, which is not treated as an
    // error.
    if (!leagueRepository || division.empty()) return cells;
    for (const auto& team : leagueRepository->teams(division)) {
        MarketsPlayRosterTeamsListCellViewModel cell;
        cell.teamId = team.id;
        // An empty address skips parsing and gives no URL.
        cell.logoImageURL = team.logoURL.empty() ? std::nullopt : fnd::URL::fromString(team.logoURL);
        cell.teamName = team.name;
        cell.managerName = team.managerName;
        if (team.isRosterComplete) {
            cell.rosterStateContainerBackgroundColor = assetColor("greenAppleTwo").withAlpha(0.2);
            cell.rosterStateTextColor = assetColor("greenAppleTwo");
            cell.rosterStateText = localizedString("complete_roster");
        } else {
            cell.rosterStateContainerBackgroundColor = assetColor("errorContainer");
            cell.rosterStateTextColor = assetColor("error");
            cell.rosterStateText = localizedString("markets.roster_teams_list.incomplete.roster");
        }
        cells.push_back(std::move(cell));
    }
    return cells;
}

MarketsPlayEmptyViewModel MarketsPlayRosterTeamsListGetEmptyViewModelUseCase::execute(
    const MarketsPlayRosterState& state) const {
    // An open market, or a closed one without a reason, has nothing to explain and gets empty
    // texts; this test also makes the dereference of the reason below valid.
    if (state.isOpen || !state.reason) return {"", "", true};
    // The overlap message is the starting value, so it also serves a reason that matches no case.
    const char* key = "markets_play.roster.teams_list.overlaps";
    switch (*state.reason) {
    case MarketsPlayRosterStateReason::overlap: break;
    case MarketsPlayRosterStateReason::notAdmin: key = "markets_play.roster.teams_list.not_admin"; break;
    case MarketsPlayRosterStateReason::hiddenRosters: key = "markets_play.roster.teams_list.hidden_rosters"; break;
    case MarketsPlayRosterStateReason::loadFailed: key = "markets_play.roster.teams_list.load_failed"; break;
    }
    return {localizedString(key), "markets_placeholder_cart", false};
}

std::vector<std::string> MarketsPlayRosterGetDivisionsUseCase::execute() const {
    return leagueRepository ? leagueRepository->divisions() : std::vector<std::string>{};
}

void MarketsPlayRosterTeamsListOpenOperationsUseCase::execute(std::int64_t teamId) {
    router.trigger(MarketsPlayRosterRoute::operations(teamId));
}

// Replaces each placeholder in the configured address with the alias, encoded for the part of the
// address it lands in. In "a/[ALIAS-LEGA]?l=[ALIAS-LEGA]#[ALIAS-LEGA]" the three places take the
// path, query and fragment forms in turn. An address without a placeholder is parsed as it stands.
std::optional<fnd::URL> MarketsPlayRosterTeamsListImportRosterUseCase::importURL(const std::string& configured,
                                                                                const std::string& alias) {
    static const std::string placeholder = "[ALIAS-LEGA]";
    using Allowed = fnd::PercentEncoding::Allowed;
    // The alias is one path segment, one query value or part of the fragment:
    // nothing in it may start another part of the address.
    const auto inPath = fnd::PercentEncoding::encode(alias, Allowed::unreserved);
    const auto inQuery = fnd::PercentEncoding::encode(alias, Allowed::queryItem);
    const auto inFragment = fnd::PercentEncoding::encode(alias, Allowed::fragment);
    // One failed encoding gives up the whole address, even if the configured text would not have
    // used that form.
    if (!inPath || !inQuery || !inFragment) return std::nullopt;
    std::string out;
    std::size_t from = 0;
    while (true) {
        // The search runs over the configured text, not over the output, so an alias that itself
        // contains the placeholder is not expanded again and the loop ends.
        const auto at = configured.find(placeholder, from);
        out += configured.substr(from, at == std::string::npos ? std::string::npos : at - from);
        if (at == std::string::npos) break;
        // The part is judged from what has been written so far. The '#' is tested first because an
        // address that has reached its fragment may also contain a '?', and would otherwise be
        // taken for a query.
        if (out.find('#') != std::string::npos)
            out += *inFragment;
        else if (out.find('?') != std::string::npos)
            out += *inQuery;
        else
            out += *inPath;
        from = at + placeholder.size();
    }
    return fnd::URL::fromString(out);
}

// Does nothing when the address is not configured or cannot be built, so the web view opens only
// with a parsed URL. A missing repository is treated as an empty alias.
void MarketsPlayRosterTeamsListImportRosterUseCase::execute() {
    const auto configured = ConfigurationValues::shared().value(ConfigurationKey::rosterImport);
    if (!configured) return;
    const auto url = importURL(*configured, repository ? repository->leagueAlias() : std::string());
    if (!url) return;
    router.trigger(MarketsPlayRosterRoute::importWebView(*url));
}

// ---- view model

struct MarketsPlayRosterTeamsListViewModel::State {
    // The division relay comes from the caller and is kept as a handle to the same selection; the
    // code relies on its copies sharing one value.
    explicit State(rx::BehaviorRelay<std::string> division) : selectedDivision(std::move(division)) {}
    rx::PublishRelay<rx::Void> importRoster;
    rx::PublishRelay<rx::Void> refreshData;
    rx::PublishRelay<std::int64_t> selectedTeamId;
    rx::BehaviorRelay<std::string> selectedDivision;
    MarketsPlayRosterTeamsListUseCases useCases;
    std::vector<std::string> divisions;
    rx::Driver<Cells> dataSource;
    rx::Driver<MarketsPlayEmptyViewModel> emptyViewModel;
    // Declared last and so destroyed first: the subscriptions end before the relays and use cases
    // above go away.
    rx::DisposeBag disposeBag;
};

MarketsPlayRosterTeamsListViewModel::MarketsPlayRosterTeamsListViewModel(rx::BehaviorRelay<std::string> selectedDivision,
                                                                         MarketsPlayRosterTeamsListUseCases useCases)
    : state_(std::make_shared<State>(std::move(selectedDivision))) {
    auto& s = *state_;
    s.useCases = std::move(useCases);
    // Read once, here. Divisions that appear in the repository later do not reach this view model.
    if (s.useCases.divisionsUseCase) s.divisions = s.useCases.divisionsUseCase->execute();
    // The lambdas below capture these copies instead of the state. The streams are stored in the
    // state, so capturing it would make it keep itself alive.
    const auto stateUseCase = s.useCases.stateUseCase;
    const auto cellsUseCase = s.useCases.teamCellsUseCase;
    const auto emptyUseCase = s.useCases.emptyUseCase;

    // A newer refresh or division abandons the check still running.
    auto marketState =
        rx::combineLatest(s.refreshData.asObservable(), s.selectedDivision.asObservable())
            .flatMapLatest([stateUseCase](const std::tuple<rx::Void, std::string>& input) {
                // Without a state use case the market is reported as closed, never as open.
                if (!stateUseCase)
                    return rx::Observable<MarketsPlayRosterState>::just(
                        MarketsPlayRosterState::closed(MarketsPlayRosterStateReason::overlap));
                return stateUseCase->execute(std::get<1>(input));
            })
            .share();
    // The stream above is shared, so one refresh runs one check for both outputs below. The rows
    // are built for the division selected when the check answers.
    auto division = s.selectedDivision;
    // Only an open state produces rows; a closed one reaches the screen through emptyViewModel.
    // The empty starting list gives the table a value before the first check.
    s.dataSource = marketState.filter([](const MarketsPlayRosterState& state) { return state.isOpen; })
                       .map([division, cellsUseCase](const MarketsPlayRosterState&) {
                           return cellsUseCase ? cellsUseCase->execute(division.value()) : Cells{};
                       })
                       .startWith(Cells{})
                       .asDriver(Cells{});
    // Open states pass through here too, so a message shown earlier is replaced once the market
    // opens.
    s.emptyViewModel = marketState
                           .map([emptyUseCase](const MarketsPlayRosterState& state) {
                               return emptyUseCase ? emptyUseCase->execute(state) : MarketsPlayEmptyViewModel{};
                           })
                           .startWith(MarketsPlayEmptyViewModel{})
                           .asDriver(MarketsPlayEmptyViewModel{});

    // A missing use case makes the selection a no-op; the same holds for the import below.
    auto operations = s.useCases.operationsUseCase;
    s.selectedTeamId.asObservable()
        .subscribe([operations](const std::int64_t& teamId) {
            if (operations) operations->execute(teamId);
        })
        .disposed(s.disposeBag);
    auto import = s.useCases.importUseCase;
    s.importRoster.asObservable()
        .subscribe([import](const rx::Void&) {
            if (import) import->execute();
        })
        .disposed(s.disposeBag);
}

MarketsPlayRosterTeamsListViewModel::~MarketsPlayRosterTeamsListViewModel() = default;

// These const accessors can hand out mutable relays because constness stops at the state_ pointer.
// Callers send events into them directly.
rx::PublishRelay<rx::Void>& MarketsPlayRosterTeamsListViewModel::importRoster() const { return state_->importRoster; }
rx::PublishRelay<rx::Void>& MarketsPlayRosterTeamsListViewModel::refreshData() const { return state_->refreshData; }
rx::PublishRelay<std::int64_t>& MarketsPlayRosterTeamsListViewModel::selectedTeamId() const {
    return state_->selectedTeamId;
}
rx::Observable<MarketsPlayRosterTeamsListViewModel::Cells> MarketsPlayRosterTeamsListViewModel::dataSource() const {
    return state_->dataSource.asObservable();
}
const std::vector<std::string>& MarketsPlayRosterTeamsListViewModel::divisions() const { return state_->divisions; }
rx::Observable<MarketsPlayEmptyViewModel> MarketsPlayRosterTeamsListViewModel::emptyViewModel() const {
    return state_->emptyViewModel.asObservable();
}
// With one division or none there is nothing to choose between.
bool MarketsPlayRosterTeamsListViewModel::showDivisionSelector() const { return state_->divisions.size() > 1; }
rx::BehaviorRelay<std::string>& MarketsPlayRosterTeamsListViewModel::selectedDivision() const {
    return state_->selectedDivision;
}
const MarketsPlayRosterTeamsListUseCases& MarketsPlayRosterTeamsListViewModel::useCases() const {
    return state_->useCases;
}

} // namespace drovo
