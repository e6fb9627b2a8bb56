/*
 * Holds the team entries while they are edited and turns them into sorted rows. selectedTeams is
 * the state that rows() reads at once and data() offers as a stream. Edits stay in that relay
 * until commit() hands over the entries together with the default number.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "Core/Scenes/Markets/Create/Cells/MarketsCreateQuotationTeamsSelectionListCellViewModel.hpp"
#include "Core/Scenes/Markets/Create/Cells/MarketsCreateWizardCellAction.hpp"
#include "Core/Scenes/Markets/Create/Cells/MarketsCreateWizardQuotation.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateWizardOptions.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/DisposeBag.hpp"

namespace drovo {

struct MarketsTeam;

class CORE_EXPORT MarketsCreateQuotationTeamsSelectionsListViewModel {
public:
    MarketsCreateQuotationTeamsSelectionsListViewModel(std::vector<MarketsCreateQuotationPurchasesCustomTeam> customTeams,
                                                       std::int64_t defaultNumberOfPurchases,
                                                       MarketsCreateWizardActionRelay actionRelay,
                                                       std::vector<MarketsTeam> allTeams);
    ~MarketsCreateQuotationTeamsSelectionsListViewModel();

    // One row per entry whose team is in the league, sorted by name (stable,
    // code-point order).
    std::vector<MarketsCreateQuotationTeamsSelectionListCellViewModel> rows() const;
    rx::Observable<std::vector<MarketsCreateQuotationTeamsSelectionListCellViewModel>> data() const;
    rx::Observable<bool> placeHolderIsHidden() const;
    // `setPurchases` of fixed with the default number and the current entries.
    void commit() const;

    rx::BehaviorRelay<bool> showSearchBar{false};
    // Carries wizard actions paired with a page item; cellActionRelay below has the other relay
    // type, the one the row models carry.
    MarketsCreateWizardActionRelay actionRelay;
    // The reference points into this object's shared list, so don't keep it longer than the view
    // model lives. The pointer is dereferenced unchecked and must be set by the constructor.
    const std::vector<MarketsTeam>& allTeams() const { return *allTeams_; }
    MarketsCreateQuotationTeamsActionRelay cellActionRelay;
    std::int64_t defaultNumberOfPurchases = 0;
    // Keeps the latest entries, so a new subscriber starts from the current list.
    rx::BehaviorRelay<std::vector<MarketsCreateQuotationPurchasesCustomTeam>> selectedTeams;

private:
    std::shared_ptr<const std::vector<MarketsTeam>> allTeams_;
    // Subscriptions placed here end with the view model.
    rx::DisposeBag disposeBag_;
};

} // namespace drovo
