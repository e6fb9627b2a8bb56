#pragma once
// The lists in which the user ticks roster players to release them (the
// release picker, the standard market's release tab, the roster operations'
// release tab): one row model, one row drawing, one screen. The screen is a
// search over the list, the empty state in place of the list and the button
// that acts on the ticked players; a kind states its look in a
// `MarketsPlayKindTickListScreen` and hands its model's streams and
// relays over in a `MarketsPlayKindTickListModel`. The list reloads every
// time the screen is about to appear.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/Scenes/Markets/Play/FreeAgents/MarketsPlayFreeAgentsShoppingCartButton.hpp"
#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindSquadTickedRow.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayReleasablePlayer.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayEmptyViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayPlayerViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayUnderViewModel.hpp"
#include "Core/View/Components/Feedback/ToastView.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/Rx/Rx.hpp"
#include "Platform/UI/TableView.hpp"

namespace drovo {

// Whether a row of a release list is ticked, and the frame it draws with:
// a "secondary" border on "secondaryContainer" when ticked, no border on
// "surface" otherwise (resolved for the light appearance).
enum class MarketsPlayReleasePlayerCellState { selected, normal };

struct CORE_EXPORT MarketsPlayKindTickRow {
    MarketsPlayPlayerViewModel playerViewModel;
    std::string playerName;
    // The club's name.
    std::string teamAbbreviation;
    // "+" and the credits back; empty in a list that shows no value.
    std::string releaseValue;
    std::int64_t playerId = 0;
    MarketsPlayReleasePlayerCellState state = MarketsPlayReleasePlayerCellState::normal;
    // With an under rule in the league and the player at most its age; highlighted when ticked.
    std::optional<MarketsPlayUnderViewModel> underViewModel;

    // A roster player without a value. The badge's disc is "onSurface" at 5 %.
    MarketsPlayKindTickRow(const MarketsPlayer& player, bool isVelandra, bool isSelected,
                           std::optional<std::int64_t> underAgeLimit);
    // A releasable player with his release value.
    MarketsPlayKindTickRow(const MarketsPlayReleasablePlayer& player, bool isVelandra, bool isSelected,
                           std::optional<std::int64_t> underAgeLimit);
    bool operator==(const MarketsPlayKindTickRow&) const = default;
};

// A list's row: the ticked-row card under the row's own class name and outlets.
class CORE_EXPORT MarketsPlayKindTickCell : public MarketsPlayKindSquadTickedRow {
public:
    using MarketsPlayKindSquadTickedRow::MarketsPlayKindSquadTickedRow;
    void configure(const MarketsPlayKindTickRow& model);
};

// The rows of a list in which the user ticks roster players to release them
// (the roster operations', the standard market's, the release picker's): the
// players the search shows, in role order, each ticked while the selection
// holds a player of his identifier, with his release value where asked.
CORE_EXPORT std::vector<MarketsPlayKindTickRow> marketsPlayKindReleasableRows(
    const std::vector<MarketsPlayReleasablePlayer>& players, const std::optional<std::string>& searchText,
    const std::unordered_set<MarketsPlayReleasablePlayer>& selection, bool isVelandra, std::optional<std::int64_t> underAgeLimit,
    bool withValues);

using MarketsPlayReleaseToast = std::optional<std::pair<ToastView::ToastType, std::string>>;

struct MarketsPlayKindTickListScreen {
    // The class name, also the outlets' prefix.
    const char* typeName = "";
    // The row's class name and its registration with the list.
    const char* rowName = "";
    std::function<void(ui::TableView&)> registerRow;
    // The button, made with its look and title.
    std::function<std::shared_ptr<ui::Button>()> makeButton;
    // The search and the button on one line over the list; else the button in
    // its container under the list, `buttonHeight` high.
    bool buttonBesideSearch = false;
    double buttonHeight = 52;
    // The search bar takes its whole box rather than the picker's insets.
    bool searchFillsBox = false;
    // The list's end: `listEnd` points, above the safe area's bottom where asked.
    double listEnd = 20;
    bool listEndAboveSafeArea = false;
    // Whether the bar hides on appearing: never, always, or on a phone.
    enum class Bar { kept, hidden, hiddenOnPhone };
    Bar bar = Bar::kept;
    // The list lays its rows out as soon as they come.
    bool laysOutRows = false;
};

// What the screen reads of its model and writes into it.
struct MarketsPlayKindTickListModel {
    rx::Observable<std::vector<MarketsPlayKindTickRow>> rows;
    rx::Observable<MarketsPlayEmptyViewModel> empty;
    rx::Observable<bool> enabled;
    rx::Observable<bool> searchHidden;
    rx::Observable<bool> overlay;
    // With its overlay, a list that toasts; none for a list that never does.
    std::optional<rx::Observable<MarketsPlayReleaseToast>> toasts;
    // The cart button's look, for a list whose button is a cart button.
    std::optional<rx::Observable<MarketsPlayFreeAgentsShoppingCartButtonViewModel>> cartButton;
    rx::PublishRelay<rx::Void> tapped;
    rx::PublishRelay<rx::Void> refresh;
    rx::BehaviorRelay<std::optional<std::string>> search;
    rx::PublishRelay<std::int64_t> picked;
};

// The release tab of a kind with a release cart (the standard market's, the
// roster operations') or the release picker: the team's releasable players,
// loaded at each refresh the kind lets through with the overlay up meanwhile
// (a newer refresh winning); the rows the search shows, those of the
// selection ticked; a tap ticking or unticking the player by identifier; the
// button handing that very selection to the kind (the cart opens over it, the
// picker asks to release it). The kind writes its own empty state and search.
class CORE_EXPORT MarketsPlayKindReleasableTab {
public:
    using Rows = std::vector<MarketsPlayKindTickRow>;
    using Players = std::vector<MarketsPlayReleasablePlayer>;
    using Selection = std::unordered_set<MarketsPlayReleasablePlayer>;
    struct Tab {
        // A refresh's list; none where the refresh loads nothing.
        std::function<std::optional<rx::Observable<Players>>()> load;
        bool isVelandra = false;
        std::optional<std::int64_t> underAgeLimit;
        std::function<void(const rx::BehaviorRelay<Selection>&)> openCart;
        // The rows show each player's release value.
        bool showsValues = false;
    };
    // Where the market of a tab over one stands: its state, and whether the
    // user administers another division (a stopped market says so).
    struct Access {
        MarketsPlayGenericState state = MarketsPlayGenericState::running;
        bool otherDivision = false;
        bool isOpen() const { return state == MarketsPlayGenericState::running; }
        bool operator==(const Access&) const = default;
    };
    explicit MarketsPlayKindReleasableTab(Tab tab);
    virtual ~MarketsPlayKindReleasableTab();

    // Inputs.
    const rx::PublishRelay<rx::Void> buttonTapped;
    const rx::PublishRelay<rx::Void> refreshData;
    const rx::BehaviorRelay<std::optional<std::string>> searchedText;
    const rx::PublishRelay<std::int64_t> selectedPlayerId;
    const rx::BehaviorRelay<Selection> selectedPlayers;

    // The screen's streams and relays with the tab's own: the button enabled while somebody is ticked (main thread).
    MarketsPlayKindTickListModel tickList(rx::Observable<Rows> rows, rx::Observable<MarketsPlayEmptyViewModel> empty,
                                          rx::Observable<bool> searchHidden, rx::Observable<bool> overlay) const;

    // A tab over a market (main thread): the rows once the first list came;
    // once the kind told the market, the empty state (a stopped market says
    // why, an open one without rows of a loaded list "Nessun calciatore
    // disponibile" over `noRowsImage`, else hidden) and the search hidden
    // while the market does not run; the overlay once a load began.
    rx::Observable<Rows> loadedRows() const;
    rx::Observable<MarketsPlayEmptyViewModel> marketEmpty(const std::string& noRowsImage) const;
    rx::Observable<bool> marketSearchHidden() const;
    rx::Observable<bool> overlay() const;

protected:
    // The market as the kind last wrote it; none before.
    const rx::BehaviorRelay<std::optional<Access>> access_{std::nullopt};
    // The last list (none before the first), its rows, the overlay (none before the first load).
    const rx::BehaviorRelay<std::optional<Players>> players_{std::nullopt};
    const rx::BehaviorRelay<Rows> rows_{Rows{}};
    const rx::BehaviorRelay<std::optional<bool>> overlay_{std::nullopt};
    rx::DisposeBag disposeBag_;
};

// A screen's look under that class name, its rows of the `Cell` class.
template <class Cell>
MarketsPlayKindTickListScreen marketsPlayKindTickScreen(const char* typeName) {
    MarketsPlayKindTickListScreen screen;
    screen.typeName = typeName;
    screen.rowName = Cell::typeName;
    screen.registerRow = [](ui::TableView& table) { table.registerClass<Cell>(Cell::typeName); };
    return screen;
}

// The release lists' button: one of the `Button` look with that title.
template <class Button>
std::function<std::shared_ptr<ui::Button>()> marketsPlayKindTitledButton(std::string title) {
    return [title] {
        auto button = std::make_shared<Button>(ui::fromNib, ui::Rect{});
        button->setTitle(title);
        return button;
    };
}

} // namespace drovo
