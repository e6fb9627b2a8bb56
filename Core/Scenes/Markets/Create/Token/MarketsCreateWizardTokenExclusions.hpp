#pragma once
// The token market's excluded players: the wizard cell's state (a switch, two
// exclusive threshold boxes with their fields, the count of players excluded
// one by one), the list of those players, and its search. List and search
// share one relay of chosen players; the list hands them to the wizard each
// time its screen disappears, keeping the thresholds.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Core/Model/LeagueType.hpp"
#include "Core/Scenes/Markets/Create/Cells/MarketsCreateWizardRoute.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateWizardCellValues.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayer.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/Color.hpp"

namespace drovo {

CORE_EXPORT MarketsCreateWizardPageItemPtr marketsCreateTokenExcludedPlayersItem();

// A player's current and XEV values in the league's role system (0 and 1 without one).
CORE_EXPORT std::int64_t marketsCreateCurrentQuotation(const MarketsPlayer& player, LeagueType leagueType);
CORE_EXPORT std::int64_t marketsCreateXevQuotation(const MarketsPlayer& player, LeagueType leagueType);

// Three characters at least; the name only, any letter case.
CORE_EXPORT std::vector<MarketsPlayer> marketsCreateMatchingPlayers(const std::vector<MarketsPlayer>& players,
                                                                    const std::optional<std::string>& text);

class CORE_EXPORT MarketsCreateWizardPlayersToExcludeCellViewModel {
public:
    MarketsCreateWizardPlayersToExcludeCellViewModel(MarketsCreateTokenExcludedType dataItem,
                                                     MarketsCreateWizardCellAvailability availability,
                                                     MarketsCreateWizardActionRelay actionRelay,
                                                     MarketsCreateWizardRouteRelay routeRelay, bool isShowingErrors);

    double containerAlpha = 1;
    bool isUserInteractionEnabled = true;
    bool isExcludedPlayersActive = false;
    bool isQuotationChecked = false;
    bool isXEVpChecked = false;
    std::optional<std::string> quotationFormattedValue;
    std::optional<std::string> quotationErrorMessage;
    bool isQuotationErrorHidden = true;
    ui::Color quotationTextFieldBorderColor = ui::Color::clear();
    ui::Color xevpTextFieldBorderColor = ui::Color::clear();
    std::optional<std::string> xevpFormattedValue;
    std::optional<std::string> xevpErrorMessage;
    bool isXevpErrorHidden = true;
    bool isQuotationTextFieldEnabled = false;
    bool isXevpTextFieldEnabled = false;
    double quotationTextFieldAlpha = 1;
    double xevpTextFieldAlpha = 1;
    bool isCheckBoxesContainerHidden = true;
    bool isCustomPlayersLabelContainerHidden = true;
    bool isPlusIconImageHidden = true;
    std::optional<std::string> formattedCustomPlayersCount;
    MarketsCreateWizardActionRelay actionRelay;
    MarketsCreateWizardRouteRelay routeRelay;
    MarketsCreateTokenExcludedType dataItem;
    rx::DisposeBag disposeBag;

    // The option with the quotation's box (else the XEVp's) ticked or cleared
    // (the other cleared, both values dropped).
    MarketsCreateTokenExcludedType tappingBox(bool isQuotation, bool isChecked) const;
    // The option with a typed threshold; `noPlayersExcluded` stays so.
    MarketsCreateTokenExcludedType withThreshold(bool isQuotation, std::int64_t value) const;
    void send(const MarketsCreateTokenExcludedType& option) const;
};

// What both lists of players show of a player.
struct CORE_EXPORT MarketsCreateWizardPlayerRowValues {
    std::string playerName;
    std::string teamName;
    std::int64_t quotationValue = 0;
    std::int64_t xevValue = 1;
    std::string playerImage;
    std::int64_t playerId = 0;

    // The player's values as the league's type reads them.
    static MarketsCreateWizardPlayerRowValues of(const MarketsPlayer& player, LeagueType leagueType);
};

struct MarketsCreateWizardPlayerSelectionListCellViewModel : MarketsCreateWizardPlayerRowValues {
    rx::PublishRelay<std::int64_t> cancelButtonTapped;
};

class CORE_EXPORT MarketsCreateWizardPlayersSelectionsListViewModel {
public:
    MarketsCreateWizardPlayersSelectionsListViewModel(std::vector<MarketsPlayer> addedPlayers, LeagueType leagueType,
                                                      MarketsCreateWizardActionRelay actionRelay,
                                                      MarketsCreateTokenExcludedType initialItem,
                                                      std::vector<MarketsPlayer> releasedPlayers);

    // The chosen players by name (plain order, stable).
    rx::Observable<std::vector<MarketsCreateWizardPlayerSelectionListCellViewModel>> data() const;
    rx::Observable<bool> placeHolderIsHidden() const;
    // The chosen identifiers in their order, the opening thresholds kept.
    void confirmSelection() const;

    LeagueType leagueType;
    rx::BehaviorRelay<std::vector<MarketsPlayer>> addedPlayers;
    rx::PublishRelay<std::int64_t> playerToCancel;
    MarketsCreateWizardActionRelay actionRelay;
    MarketsCreateTokenExcludedType initialItem;
    std::vector<MarketsPlayer> releasedPlayers;
    rx::DisposeBag disposeBag;
};

struct MarketsCreateWizardPlayerSearchListCellViewModel : MarketsCreateWizardPlayerRowValues {
    bool isSelected = false;
    rx::PublishRelay<std::int64_t> checkButtonTapped;
};

class CORE_EXPORT MarketsCreateWizardPlayersSearchViewModel {
public:
    // `selectedPlayers` is the list's relay itself.
    MarketsCreateWizardPlayersSearchViewModel(LeagueType leagueType, rx::BehaviorRelay<std::vector<MarketsPlayer>> selectedPlayers,
                                              std::vector<MarketsPlayer> players);

    // The matches of the latest text, by name in code-point order.
    rx::Observable<std::vector<MarketsCreateWizardPlayerSearchListCellViewModel>> data() const;
    rx::Observable<bool> placeHolderIsHidden() const;
    // The search bar's text (none without one).
    void updateSearchResults(const std::optional<std::string>& text);

    rx::BehaviorRelay<std::vector<MarketsPlayer>> selectedPlayers;
    rx::PublishRelay<std::int64_t> selectedPlayer;
    rx::BehaviorRelay<std::optional<std::string>> searchedText{std::nullopt};
    rx::DisposeBag disposeBag;

private:
    LeagueType leagueType_;
    std::vector<MarketsPlayer> players_;
};

} // namespace drovo
