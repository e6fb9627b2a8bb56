#pragma once
// The release-players picker every kind with a "Svincola" tab shows: the
// user's roster players with their release values, a name search, a
// selection toggled by taps, a confirmation popup through the kind's router,
// then one release request through the kind's repository. Each kind hands
// it its item stream, its release repository and its router.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Scenes/Markets/List/Records/MarketsSharedRecords.hpp"
#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindTickList.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayReleasablePlayer.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayEmptyViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayItem.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Result.hpp"
#include "Platform/Rx/Forward.hpp"
#include "Platform/UI/Color.hpp"

namespace drovo {

CORE_EXPORT ui::Color releaseCellBorderColor(MarketsPlayReleasePlayerCellState state);
CORE_EXPORT ui::Color releaseCellBackgroundColor(MarketsPlayReleasePlayerCellState state);

// A row of the picker: the player, his club, "+" and the credits back, ticked or not.
using MarketsPlayReleasePlayerCellViewModel = MarketsPlayKindTickRow;

// The kind's release request: the players in the given order, each with his release value.
class MarketsPlayReleasePlayersRepository {
public:
    virtual ~MarketsPlayReleasePlayersRepository() = default;
    // One success or the failure per subscription; the stream never fails.
    virtual rx::Observable<fnd::VoidResult> releasePlayers(const std::vector<MarketsPlayReleasablePlayer>& players,
                                                           const std::string& division, const std::string& marketId) const = 0;
};

// The kind's coordinator shows the confirmation popup.
class MarketsPlayReleasePlayersRouter {
public:
    virtual ~MarketsPlayReleasePlayersRouter() = default;
    virtual void showPopup(const std::shared_ptr<PopupViewModel>& popup) = 0;
};

struct CORE_EXPORT MarketsPlayReleasePlayersUseCases {
    std::shared_ptr<const MarketsPlayRepository> playersRepository;
    std::shared_ptr<const MarketsPlayRosterRepository> rosterRepository;
    std::shared_ptr<const MarketsPlayReleasePlayersRepository> repository;

    // One roster request per subscription: its stored players in the
    // server's order with their release values and cost 0; empty after a failure.
    rx::Observable<std::vector<MarketsPlayReleasablePlayer>> releasablePlayers() const;
};

// The colours of a release row (shared with the release-promise rows), resolved for light.
struct CORE_EXPORT MarketsPlayReleaseRowColors {
    ui::Color border;
    ui::Color background;
    ui::Color valueBackground;
    ui::Color valueText;
    explicit MarketsPlayReleaseRowColors(bool isSelected);
};

// Entries in the shared role order of their players, stable: each sorted
// player takes the first entry of his still unused.
template <class Entry, class PlayerOf>
std::vector<Entry> marketsPlayInRoleOrder(const std::vector<Entry>& entries, PlayerOf playerOf, bool isVelandra) {
    std::vector<MarketsPlayer> players;
    players.reserve(entries.size());
    for (const auto& entry : entries) players.push_back(playerOf(entry));
    std::vector<bool> used(entries.size(), false);
    std::vector<Entry> out;
    out.reserve(entries.size());
    for (const auto& player : sortedByRole(std::move(players), isVelandra))
        for (std::size_t i = 0; i < entries.size(); ++i)
            if (!used[i] && playerOf(entries[i]) == player) {
                used[i] = true;
                out.push_back(entries[i]);
                break;
            }
    return out;
}

// The players shown: those whose lower-cased name holds the lower-cased
// text (all for none or an empty text), in role order (stable).
CORE_EXPORT std::vector<MarketsPlayReleasablePlayer> marketsPlayReleaseVisiblePlayers(
    const std::vector<MarketsPlayReleasablePlayer>& players, const std::optional<std::string>& searchText, bool isVelandra);

// The picker over the release tab: the item's state lets its loads through
// (a running market), the button asks for the confirmation popup, and the
// confirmation releases the ticked players of the loaded list.
class CORE_EXPORT MarketsPlayReleasePlayersViewModel : public MarketsPlayKindReleasableTab {
public:
    using Item = std::shared_ptr<const MarketsPlayItem>;

    MarketsPlayReleasePlayersViewModel(rx::Observable<Item> item, std::shared_ptr<const MarketsLeagueRepository> leagueRepository,
                                       std::shared_ptr<const MarketsUserRepository> userRepository,
                                       std::shared_ptr<MarketsPlayReleasePlayersRouter> router,
                                       MarketsPlayReleasePlayersUseCases useCases,
                                       std::shared_ptr<const MarketsPlayRefreshFantaTeamsUseCase> refreshTeamsUseCase);
    ~MarketsPlayReleasePlayersViewModel() override;

    // Inputs beside the tab's: the popup's confirmation.
    const rx::PublishRelay<rx::Void> confirmButtonTapped;

    // Outputs.
    std::optional<std::string> analyticsIdentifier() const;
    rx::Driver<Rows> dataSource() const;
    rx::Driver<MarketsPlayEmptyViewModel> emptyViewModel() const;
    // A ticked player is in the loaded list and no release is under way.
    rx::Driver<bool> isReleaseEnabled() const;
    // The market is not running, or the user is an administrator of another division.
    rx::Driver<bool> isSearchBarHidden() const;
    rx::Driver<bool> showActivityIndicator() const;
    rx::Driver<MarketsPlayReleaseToast> toastMessage() const;

private:
    struct State;
    std::shared_ptr<State> state_;
    void askToRelease();
};

// The short text of a release-recovery rule, as every kind's rules screen
// shows it: the rule's localised short description and, for the percentage
// rules, a blank, the percentage and "%".
CORE_EXPORT std::string recoveryValueShortText(const MarketsReleasedPlayersRecoveryValue& value);

// The release-players picker's screen and row: a search bar over the list
// of the user's releasable players, the "Svincola" button under it, the
// empty view in place of the list.
class CORE_EXPORT MarketsPlayReleasePlayersCell : public MarketsPlayKindTickCell {
public:
    static constexpr const char* typeName = "MarketsPlayReleasePlayersCell";
    MarketsPlayReleasePlayersCell();
    std::string className() const override { return typeName; }
};

} // namespace drovo
