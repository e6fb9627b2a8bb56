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

#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationRoute.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationRulesAvailablePurchasesCellViewModel.hpp"
#include "Core/View/Components/ToastView.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/URL.hpp"
#include "Platform/UI/SearchBar.hpp"
#include "Platform/UI/TableViewCell.hpp"

namespace pictoran {
class DownloadableImageView;
}
namespace ui {
class Label;
} // namespace ui

namespace drovo {

class MarketsLeagueRepository;
class MarketsPlayQuotationRulesAvailablePurchasesRepository;

class CORE_EXPORT MarketsPlayQuotationRulesAvailablePurchasesGetCellsUseCase {
public:
    explicit MarketsPlayQuotationRulesAvailablePurchasesGetCellsUseCase(std::shared_ptr<MarketsLeagueRepository> repository)
        : repository(std::move(repository)) {}
    virtual ~MarketsPlayQuotationRulesAvailablePurchasesGetCellsUseCase() = default;
    // Nothing under 3 characters.
    virtual std::vector<MarketsPlayQuotationRulesAvailablePurchasesCellViewModel>
    execute(const std::optional<std::string>& searchText) const;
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

struct MarketsPlayQuotationAvailablePurchasesToast {
    ToastView::ToastType type = ToastView::ToastType::marketsError;
    std::string text;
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

} // namespace drovo
