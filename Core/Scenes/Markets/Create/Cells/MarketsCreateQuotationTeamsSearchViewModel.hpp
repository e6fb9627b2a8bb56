/*
 * Turns the search text and the chosen entries into the rows of the team search. The text sits in
 * searchedText and the entries in the relay given at construction; a change to either can alter
 * the rows. rows() gives the current list, while data() and placeHolderIsHidden() are its
 * observable counterparts.
 */
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Scenes/Markets/Create/Cells/MarketsCreateQuotationTeamsSearchListCellViewModel.hpp"
#include "Core/Scenes/Markets/Create/Cells/MarketsCreateWizardCellAction.hpp"
#include "Core/Scenes/Markets/Create/Cells/MarketsCreateWizardQuotation.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateWizardOptions.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"

namespace drovo {

struct MarketsTeam;

class CORE_EXPORT MarketsCreateQuotationTeamsSearchViewModel {
public:
    MarketsCreateQuotationTeamsSearchViewModel(
        rx::BehaviorRelay<std::vector<MarketsCreateQuotationPurchasesCustomTeam>> selectedTeams,
        std::vector<MarketsTeam> allTeams, MarketsCreateQuotationTeamsActionRelay actionRelay);
    ~MarketsCreateQuotationTeamsSearchViewModel();

    // The rows of the latest text and entries, sorted by team name.
    std::vector<MarketsCreateQuotationTeamsSearchListCellViewModel> rows() const;
    rx::Observable<std::vector<MarketsCreateQuotationTeamsSearchListCellViewModel>> data() const;
    rx::Observable<bool> placeHolderIsHidden() const;
    // The search bar's text (none without one).
    void updateSearchResults(const std::optional<std::string>& text);

    // Public and a BehaviorRelay, so a late subscriber still gets the latest text; it starts with
    // none.
    rx::BehaviorRelay<std::optional<std::string>> searchedText{std::nullopt};

private:
    rx::BehaviorRelay<std::vector<MarketsCreateQuotationPurchasesCustomTeam>> selectedTeams_;
    // Shared and const: holders of the pointer can read the list without copying it.
    std::shared_ptr<const std::vector<MarketsTeam>> allTeams_;
    MarketsCreateQuotationTeamsActionRelay actionRelay_;
};

} // namespace drovo
