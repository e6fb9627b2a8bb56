/*
 * Turns the option for excluded players into ready display values for the cell, and user input
 * back into options. The constructor computes the display values once; tappingBox and
 * withThreshold return changed options without touching the model, and send passes an option on
 * over the action relay. The free functions read a player's quotations and match players against a
 * search text for the list and the search.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Core/Model/League/LeagueType.hpp"
#include "Core/Scenes/Markets/Create/Cells/Data/MarketsCreateWizardRoute.hpp"
#include "Core/Scenes/Markets/Create/Cells/Data/MarketsCreateWizardRouteRelay.hpp"
#include "Core/Scenes/Markets/Create/Kind/MarketsCreateKindListController.hpp"
#include "Core/Scenes/Markets/Create/Options/MarketsCreateWizardOptions.hpp"
#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayer.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/UI/CollectionReusableView.hpp"
#include "Platform/UI/Color.hpp"
#include "Platform/UI/TableViewCell.hpp"

namespace drovo {

// The page item sent along with every change of the excluded players, from the cell and from the
// list alike.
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

    // 0.5 for a disabled cell, 1 otherwise.
    double containerAlpha = 1;
    bool isUserInteractionEnabled = true;
    // True when the option carries data, even if no box is ticked and no player chosen.
    bool isExcludedPlayersActive = false;
    bool isQuotationChecked = false;
    bool isXEVpChecked = false;
    // Stays empty while no threshold is stored, which the cell shows as an empty field and not as
    // 0.
    std::optional<std::string> quotationFormattedValue;
    std::optional<std::string> quotationErrorMessage;
    bool isQuotationErrorHidden = true;
    ui::Color quotationTextFieldBorderColor = ui::Color::clear();
    ui::Color xevpTextFieldBorderColor = ui::Color::clear();
    std::optional<std::string> xevpFormattedValue;
    std::optional<std::string> xevpErrorMessage;
    bool isXevpErrorHidden = true;
    // The defaults from here on describe the option without data; the constructor leaves them as
    // they are in that case.
    bool isQuotationTextFieldEnabled = false;
    bool isXevpTextFieldEnabled = false;
    double quotationTextFieldAlpha = 1;
    double xevpTextFieldAlpha = 1;
    bool isCheckBoxesContainerHidden = true;
    // True both when players are chosen and when the exclusions are off;
    // formattedCustomPlayersCount tells the two apart.
    bool isPlusIconImageHidden = true;
    std::optional<std::string> formattedCustomPlayersCount;
    MarketsCreateWizardActionRelay actionRelay;
    MarketsCreateWizardRouteRelay routeRelay;
    // The option this model was built from. It is also the base for each new option and what the
    // list of players is opened with.
    MarketsCreateTokenExcludedType dataItem;

    // The option with the quotation's box (else the XEVp's) ticked or cleared
    // (the other cleared, both values dropped).
    MarketsCreateTokenExcludedType tappingBox(bool isQuotation, bool isChecked) const;
    // The option with a typed threshold; `noPlayersExcluded` stays so.
    MarketsCreateTokenExcludedType withThreshold(bool isQuotation, std::int64_t value) const;
    void send(const MarketsCreateTokenExcludedType& option) const;
};

} // namespace drovo
