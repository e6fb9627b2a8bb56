#pragma once
// The administrator's look-up of each team's remaining purchases in a
// quotation market: a team search (3 characters or more, spaces kept, case
// and accents ignored, on the name then the manager, each team once, sorted
// by name), a tap asks the server for that team's purchases and opens the
// popup with the answer. The overlay follows taps and answers as one
// deduplicated flag; a newer tap replaces the pending request, so two quick
// taps give one popup, for the last team. A failure shows the markets error
// toast and no popup.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindTeamSearchList.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationRoute.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/URL.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/Coordinator.hpp"
#include "Platform/UI/TableViewCell.hpp"

namespace drovo {

class MarketsPlayQuotationRulesAvailablePurchasesNetworkRepository;
using MarketsPlayQuotationRulesAvailablePurchasesRepository = MarketsPlayQuotationRulesAvailablePurchasesNetworkRepository;

struct CORE_EXPORT MarketsPlayQuotationRulesAvailablePurchasesCellViewModel {
    std::string teamName;
    std::string coachName;
    std::optional<fnd::URL> logoURL;
    std::int64_t teamId = 0;
    bool operator==(const MarketsPlayQuotationRulesAvailablePurchasesCellViewModel&) const = default;
};

class CORE_EXPORT MarketsPlayQuotationRulesAvailablePurchasesGetCellsUseCase {
public:
    explicit MarketsPlayQuotationRulesAvailablePurchasesGetCellsUseCase(std::shared_ptr<MarketsLeagueRepository> repository)
        : repository(std::move(repository)) {}
    // Nothing under 3 characters.
    std::vector<MarketsPlayQuotationRulesAvailablePurchasesCellViewModel> execute(
        const std::optional<std::string>& searchText) const;
    const std::shared_ptr<MarketsLeagueRepository> repository;
};

class CORE_EXPORT MarketsPlayQuotationRulesAvailablePurchasesGetPurchasesUseCase {
public:
    explicit MarketsPlayQuotationRulesAvailablePurchasesGetPurchasesUseCase(
        std::shared_ptr<MarketsPlayQuotationRulesAvailablePurchasesRepository> repository)
        : repository(std::move(repository)) {}
    rx::Observable<fnd::Result<std::int64_t>> execute(std::int64_t teamId) const;
    const std::shared_ptr<MarketsPlayQuotationRulesAvailablePurchasesRepository> repository;
};

struct MarketsPlayQuotationRulesAvailablePurchasesUseCases {
    std::shared_ptr<MarketsPlayQuotationRulesAvailablePurchasesGetCellsUseCase> getCellsUseCase;
    std::shared_ptr<MarketsPlayQuotationRulesAvailablePurchasesGetPurchasesUseCase> getPurchasesUseCase;
};

class CORE_EXPORT MarketsPlayQuotationRulesAvailablePurchasesCell : public ui::TableViewCell {
public:
    static constexpr const char* typeName = "MarketsPlayQuotationRulesAvailablePurchasesCell";
    MarketsPlayQuotationRulesAvailablePurchasesCell();
    std::string className() const override { return typeName; }
    void prepareForReuse() override;
    void configure(const MarketsPlayQuotationRulesAvailablePurchasesCellViewModel& model);

    std::shared_ptr<pictoran::DownloadableImageView> teamLogo;
    std::shared_ptr<ui::Label> teamNameLabel;
    std::shared_ptr<ui::Label> coachNameLabel;
};

// The empty view, the overlay and the toasts are the shared list's.
class CORE_EXPORT MarketsPlayQuotationRulesAvailablePurchasesViewModel : public MarketsPlayKindMovementsListViewModel {
public:
    using Rows = std::vector<MarketsPlayQuotationRulesAvailablePurchasesCellViewModel>;
    MarketsPlayQuotationRulesAvailablePurchasesViewModel(const MarketsPlayQuotationRulesAvailablePurchasesUseCases& useCases,
                                                         ui::WeakRouter<MarketsPlayQuotationRoute> router);
    ~MarketsPlayQuotationRulesAvailablePurchasesViewModel() override;

    // Inputs.
    const rx::PublishRelay<std::optional<std::string>> searchText;
    const rx::PublishRelay<std::int64_t> selectedTeamId;

    // The rows, replaying the latest.
    rx::Observable<Rows> dataSource() const { return rows_.asObservable(); }

private:
    rx::BehaviorRelay<Rows> rows_{Rows{}};
    rx::DisposeBag disposeBag_;
};

struct CORE_EXPORT MarketsPlayQuotationRulesAvailablePurchasesPopupViewModel {
    std::string teamName;
    std::string coachName;
    std::optional<fnd::URL> logoURL;
    std::string purchases;
    // The team as the league knows it ("-" and no logo for an unknown one).
    static MarketsPlayQuotationRulesAvailablePurchasesPopupViewModel make(const MarketsLeagueRepository& league,
                                                                          std::int64_t teamId, std::int64_t purchases);
};

} // namespace drovo
