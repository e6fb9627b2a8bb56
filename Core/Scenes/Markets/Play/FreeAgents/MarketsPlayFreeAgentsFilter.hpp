#pragma once
// The free-agents filter engine a purchase screen model owns: every free
// agent of the market, the active restrictions, the sorting and the search
// text, and the filtered, sorted list the purchase list shows. It notifies
// nobody; the owner reads after each update or batch.
//
// Not thread-safe beyond `currentFilters`: every call of one engine
// (`update`, `apply`, `searchedPlayers`) runs on its owner's one serial queue;
// rows reach the main thread as copies.
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "Core/Model/League/LeagueType.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayPurchaseCells.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayGenericFreeAgent.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayerRole.hpp"
#include "Core/Scenes/Shared/PlayersFilter/MarketsPlayFreeAgentsFilterRoleCellViewModel.hpp"
#include "Core/Scenes/Shared/PlayersFilter/MarketsPlayFreeAgentsFilterTeamCellViewModel.hpp"
#include "Core/Scenes/Shared/PlayersFilter/PlayersFilterBar.hpp"
#include "Core/Scenes/Shared/PlayersFilter/PlayersFilterRecords.hpp"
#include "Core/Scenes/Shared/PlayersFilter/PlayersFilterValues.hpp"
#include "Core/Scenes/Shared/PlayersFilter/PlayersListFilterRangeViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/Forward.hpp"

namespace drovo {

// The choices the free-agents filter bar sends in batches and the engine
// applies in order, the panels a host may ask the bar for, and the
// restrictions the engine keeps. Plain values, equal case by case and payload
// by payload.
enum class MarketsPlayFreeAgentsFilterType { teams, championships, classicRoles, velandraRoles, age, purchasable, range };

// The age that restricts nobody (the age panel reads "Tutti").
inline constexpr std::int64_t marketsPlayNeutralAge = 24;

struct MarketsPlayFreeAgentsFilterAction {
    struct Search {
        std::optional<std::string> text;
        bool operator==(const Search&) const = default;
    };
    struct Sort {
        MarketsPlayFreeAgentsSortingCriteria criterion;
        bool operator==(const Sort&) const = default;
    };
    struct Team {
        std::set<std::int64_t> ids;
        bool operator==(const Team&) const = default;
    };
    struct Championship {
        std::set<std::int64_t> ids;
        bool operator==(const Championship&) const = default;
    };
    struct Role {
        std::set<MarketsPlayerRole> roles;
        bool operator==(const Role&) const = default;
    };
    struct Age {
        std::int64_t limit;
        bool operator==(const Age&) const = default;
    };
    struct Range {
        PlayersListFilterRange range;
        bool operator==(const Range&) const = default;
    };
    struct Purchasable {
        bool on;
        bool operator==(const Purchasable&) const = default;
    };
    struct Reset {
        bool operator==(const Reset&) const = default;
    };

    std::variant<Search, Sort, Team, Championship, Role, Age, Range, Purchasable, Reset> value;
    bool operator==(const MarketsPlayFreeAgentsFilterAction&) const = default;

    static MarketsPlayFreeAgentsFilterAction search(std::optional<std::string> text) { return {Search{std::move(text)}}; }
    static MarketsPlayFreeAgentsFilterAction sort(MarketsPlayFreeAgentsSortingCriteria c) { return {Sort{c}}; }
    static MarketsPlayFreeAgentsFilterAction team(std::set<std::int64_t> ids) { return {Team{std::move(ids)}}; }
    static MarketsPlayFreeAgentsFilterAction championship(std::set<std::int64_t> ids) { return {Championship{std::move(ids)}}; }
    static MarketsPlayFreeAgentsFilterAction role(std::set<MarketsPlayerRole> roles) { return {Role{std::move(roles)}}; }
    static MarketsPlayFreeAgentsFilterAction age(std::int64_t limit) { return {Age{limit}}; }
    static MarketsPlayFreeAgentsFilterAction range(PlayersListFilterRange r) { return {Range{r}}; }
    static MarketsPlayFreeAgentsFilterAction purchasable(bool on) { return {Purchasable{on}}; }
    static MarketsPlayFreeAgentsFilterAction reset() { return {Reset{}}; }
};

// One restriction of the engine; at most one of each case is active.
struct MarketsPlayFreeAgentsFilterCriteria {
    struct Teams {
        std::set<std::int64_t> ids;
        bool operator==(const Teams&) const = default;
    };
    struct Championships {
        std::set<std::int64_t> ids;
        bool operator==(const Championships&) const = default;
    };
    struct ClassicRoles {
        std::set<MarketsPlayerRole> roles;
        bool operator==(const ClassicRoles&) const = default;
    };
    struct VelandraRoles {
        std::set<MarketsPlayerRole> roles;
        bool operator==(const VelandraRoles&) const = default;
    };
    struct Age {
        std::int64_t limit;
        bool operator==(const Age&) const = default;
    };
    struct Xevp {
        PlayersListFilterRange range;
        bool operator==(const Xevp&) const = default;
    };
    struct Quotation {
        PlayersListFilterRange range;
        bool operator==(const Quotation&) const = default;
    };
    struct Purchasable {
        bool operator==(const Purchasable&) const = default;
    };

    std::variant<Teams, Championships, ClassicRoles, VelandraRoles, Age, Xevp, Quotation, Purchasable> value;
    bool operator==(const MarketsPlayFreeAgentsFilterCriteria&) const = default;
};

struct MarketsChampionship;
struct MarketsChampionshipTeam;

class CORE_EXPORT MarketsPlayFreeAgentsFilter {
public:
    MarketsPlayFreeAgentsFilter(LeagueType leagueType, MarketsPlayFreeAgentsSortingCriteria defaultSorting);
    ~MarketsPlayFreeAgentsFilter();
    MarketsPlayFreeAgentsFilter(const MarketsPlayFreeAgentsFilter&) = delete;
    MarketsPlayFreeAgentsFilter& operator=(const MarketsPlayFreeAgentsFilter&) = delete;

    // Replaces every free agent and filters them with what is in force.
    void update(std::vector<MarketsPlayGenericFreeAgent> players);
    // Applies the actions in order, then filters once.
    void apply(const std::vector<MarketsPlayFreeAgentsFilterAction>& actions);

    LeagueType leagueType() const { return leagueType_; }
    MarketsPlayFreeAgentsSortingCriteria defaultSorting() const { return defaultSorting_; }
    MarketsPlayFreeAgentsSortingCriteria currentSorting() const { return currentSorting_; }
    const std::optional<std::string>& searchText() const { return searchText_; }
    // A copy taken under the lock, in case order.
    std::vector<MarketsPlayFreeAgentsFilterCriteria> currentFilters() const;

    const std::vector<MarketsPlayGenericFreeAgent>& allPlayers() const { return allPlayers_; }
    // The players passing every restriction: the sorting's value descending,
    // then the first role further down the role order (none last), then the
    // name by code points after composition.
    const std::vector<MarketsPlayGenericFreeAgent>& filteredPlayers() const { return filteredPlayers_; }
    // `filteredPlayers` whose lower-cased name holds the lower-cased search
    // text (no trimming, no accent folding); all of them without a text.
    std::vector<MarketsPlayGenericFreeAgent> searchedPlayers() const;
    std::vector<MarketsPlayGenericFreeAgent> filterBySearchText(const std::optional<std::string>& text) const;

private:
    void recompute();

    struct FilterSet;
    LeagueType leagueType_;
    std::vector<MarketsPlayGenericFreeAgent> allPlayers_;
    std::vector<MarketsPlayGenericFreeAgent> filteredPlayers_;
    MarketsPlayFreeAgentsSortingCriteria defaultSorting_;
    MarketsPlayFreeAgentsSortingCriteria currentSorting_;
    std::unique_ptr<FilterSet> currentFilters_;
    std::optional<std::string> searchText_;
    // Per player of `allPlayers_`: the name composed, and lower-cased.
    std::vector<std::string> composedNames_;
    std::vector<std::string> lowercasedNames_;
    // Per player of `filteredPlayers_`: its place in `allPlayers_`.
    std::vector<std::size_t> filteredIndices_;
};

// The bounds, clubs and championships the filter bar offers.
class CORE_EXPORT MarketsPlayFreeAgentsFilterRepository {
public:
    virtual ~MarketsPlayFreeAgentsFilterRepository() = default;
    virtual PlayersListFilterRange xevpBounds() const = 0;
    virtual PlayersListFilterRange quotationBounds() const = 0;
    virtual std::vector<MarketsChampionshipTeam> championshipTeams() const = 0;
    virtual std::vector<MarketsChampionship> championships() const = 0;
};

// Over the stored players, clubs and championships; holds nothing.
class CORE_EXPORT RealmMarketsPlayFreeAgentsFilterRepository : public MarketsPlayFreeAgentsFilterRepository {
public:
    // Smallest and largest XEV value of the listed players (values of the
    // current league); 1 to 1000 without players.
    PlayersListFilterRange xevpBounds() const override;
    // The same over the current quotation; 1 to 100 without players.
    PlayersListFilterRange quotationBounds() const override;
    // In the database's order; empty when it cannot be opened.
    std::vector<MarketsChampionshipTeam> championshipTeams() const override;
    // Named by abbreviation.
    std::vector<MarketsChampionship> championships() const override;
};

// The state behind a market's free-agents filter bar: the user's choices
// (inputs), which panels exist and which one is open, the dots of the sort and
// filter buttons, the rows and chips of the panels, and the batches of
// actions the purchase screen model hands to its filter engine. A batch closes
// every 300 ms or at 10 actions, on the main thread; a batch equal to the one
// before is dropped. Main thread only.

// A role's chip: in the role's colour when selected (a fifth of it behind), else
// on `surface` in `ink`, at half strength.
CORE_EXPORT MarketsPlayFreeAgentsFilterRoleCellViewModel marketsPlayRoleChip(MarketsPlayerRole role, std::string text,
                                                                             bool selected, ui::Color roleColor,
                                                                             ui::Color surface, ui::Color ink);

// A sorting row's text ("XEV parametrizzato", ...) and the value column's
// header when the criterion is the default ("XEVp", "Q. Att.", "FM", "PGv", "").
CORE_EXPORT std::string marketsPlaySortingDescription(MarketsPlayFreeAgentsSortingCriteria criterion);
CORE_EXPORT std::string marketsPlaySortingHeader(MarketsPlayFreeAgentsSortingCriteria criterion);

struct MarketsPlayFreeAgentsFilterSortingCellViewModel {
    std::string description;
    bool isSelected = false;
    MarketsPlayFreeAgentsSortingCriteria criterion = MarketsPlayFreeAgentsSortingCriteria::xevp;
    // The bar's selected-criterion relay, shared by every row.
    std::shared_ptr<rx::BehaviorRelay<MarketsPlayFreeAgentsSortingCriteria>> relay;
};

class CORE_EXPORT MarketsPlayFreeAgentsFilterViewModel {
public:
    using ButtonState = DefaultMarketsPlayFreeAgentsFilterButtonState;
    using Batch = std::vector<MarketsPlayFreeAgentsFilterAction>;

    // Reads the repository's bounds at once, its clubs and championships only
    // for the panels that exist.
    MarketsPlayFreeAgentsFilterViewModel(std::vector<MarketsPlayFreeAgentsSortingCriteria> sortingCriteria,
                                         MarketsPlayFreeAgentsSortingCriteria defaultSorting,
                                         const std::vector<MarketsPlayFreeAgentsFilterType>& filters,
                                         std::shared_ptr<MarketsPlayFreeAgentsFilterRepository> repository, bool isVelandra,
                                         bool thirdButtonHasAssociatedView);
    ~MarketsPlayFreeAgentsFilterViewModel();
    MarketsPlayFreeAgentsFilterViewModel(const MarketsPlayFreeAgentsFilterViewModel&) = delete;
    MarketsPlayFreeAgentsFilterViewModel& operator=(const MarketsPlayFreeAgentsFilterViewModel&) = delete;

    // Inputs.
    rx::PublishRelay<rx::Void>& filterButtonTapped() const;
    rx::PublishRelay<rx::Void>& resetFilters() const;
    rx::BehaviorRelay<std::optional<std::string>>& searchedText() const;
    rx::BehaviorRelay<std::set<std::int64_t>>& selectedChampionshipsId() const;
    rx::BehaviorRelay<std::set<MarketsPlayerRole>>& selectedRoles() const;
    rx::BehaviorRelay<MarketsPlayFreeAgentsSortingCriteria>& selectedSorting() const;
    rx::BehaviorRelay<std::set<std::int64_t>>& selectedTeamsId() const;
    rx::BehaviorRelay<std::int64_t>& selectedAge() const;
    rx::PublishRelay<PlayersListFilterRange>& selectedRange() const;
    rx::BehaviorRelay<bool>& showPurchasable() const;
    rx::PublishRelay<rx::Void>& sortButtonTapped() const;
    rx::PublishRelay<rx::Void>& thirdButtonTapped() const;

    // Outputs.
    rx::PublishRelay<Batch>& actionsRelay() const;
    rx::BehaviorRelay<bool>& areFiltersHidden() const;
    rx::BehaviorRelay<ButtonState>& filterButtonState() const;
    rx::BehaviorRelay<bool>& isSortingHidden() const;
    rx::BehaviorRelay<bool>& isThirdViewHidden() const;
    rx::BehaviorRelay<ButtonState>& sortButtonState() const;
    bool isChampionshipsFilterHidden() const;
    bool isPurchasableFilterHidden() const;
    bool isRolesFilterHidden() const;
    bool isTeamsFilterHidden() const;
    bool isAgeFilterHidden() const;
    bool isRangeFilterHidden() const;
    bool thirdButtonHasAssociatedView() const;
    double sortingTableViewHeight() const;
    rx::Driver<std::vector<MarketsPlayFreeAgentsFilterTeamCellViewModel>> championships() const;
    rx::Driver<std::vector<MarketsPlayFreeAgentsFilterTeamCellViewModel>> teams() const;
    rx::Driver<std::vector<MarketsPlayFreeAgentsFilterRoleCellViewModel>> roles() const;
    rx::Driver<std::vector<MarketsPlayFreeAgentsFilterSortingCellViewModel>> sortingCriteria() const;
    rx::Driver<PlayersListFilterRangeViewModel> rangeFilterViewModel() const;
    rx::Driver<std::string> thirdColumnHeader() const;

private:
    struct State;
    std::shared_ptr<State> state_;
};

// The filter bar over a market's free agents: the shared filter bar in the
// markets' layout (teams, championships and roles chips, the age and value
// sliders, only purchasable, reset; the screen's own third button and third
// panel; the "PGv" and "FM" columns and the view model's), bound to the
// free-agents filter view model; accessibility identifiers
// "MarketsPlayFreeAgentsFilterView.<outlet>".
class MarketsPlayFreeAgentsFilterButton;

class CORE_EXPORT MarketsPlayFreeAgentsFilterView : public PlayersFilterBar {
public:
    explicit MarketsPlayFreeAgentsFilterView(ui::Rect frame = {0, 0, 390, closedHeight});
    ~MarketsPlayFreeAgentsFilterView() override;

    // Once, in the host's view loading, after it has set `thirdButton`
    // (appended to `buttonsContainer`) and `scrollView`.
    void configure(const std::shared_ptr<MarketsPlayFreeAgentsFilterViewModel>& viewModel);
    // The host's third button, appended as the last button of the row.
    void setThirdButton(std::shared_ptr<MarketsPlayFreeAgentsFilterButton> button);

    std::shared_ptr<MarketsPlayFreeAgentsFilterButton> thirdButton;
};

} // namespace drovo
