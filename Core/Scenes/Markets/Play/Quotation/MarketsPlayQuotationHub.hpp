#pragma once
// The quotation market's first tab: the shared sections (the state card with
// the "Acquisti rimanenti: " counter while purchases are limited) and, while
// the market runs in the user's division, the top players with their
// quotations under "Top player per ruolo". The top players' row, which the
// standard market's hub shows too: the player, his team, the under-age badge
// and his quotation. The layout: the shared sections' and the top players'
// (one row per player, estimated 88, a 32-point header on top, 20 points
// below the last row).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/Scenes/Markets/Play/Hub/MarketsPlayHubCells.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindHubController.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationItem.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationRepositories.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationRoute.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayPlayerViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayer.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/CollectionReusableView.hpp"

namespace drovo {

using MarketsPlayQuotationHubLayoutProviderDelegate = MarketsPlayKindHubSectionKinds;

class CORE_EXPORT MarketsPlayQuotationHubLayoutProvider : public MarketsPlayKindHubLayoutProvider {
public:
    MarketsPlayQuotationHubLayoutProvider();
};

using MarketsPlayQuotationHubCellType = MarketsPlayHubCellType;
using MarketsPlayQuotationHubSectionType = MarketsPlayHubSectionKind;

// A top player with his quotation.
struct CORE_EXPORT MarketsPlayQuotationHubPlayerCellViewModel : MarketsPlayHubPlayerRow {
    MarketsPlayQuotationHubPlayerCellViewModel(const MarketsPlayer& player, std::int64_t quotation, bool isVelandra,
                                               std::optional<std::int64_t> underAgeLimit);
};

class CORE_EXPORT MarketsPlayQuotationHubPlayerCell : public MarketsPlayHubPlayerCell {
public:
    static constexpr const char* typeName = "MarketsPlayQuotationHubPlayerCell";
    MarketsPlayQuotationHubPlayerCell();
    std::string className() const override { return typeName; }
};

using MarketsPlayQuotationHubViewModel =
    MarketsPlayKindTopPlayersHubViewModel<MarketsPlayQuotationItem, MarketsPlayQuotationRepository, MarketsPlayQuotationRoute>;

} // namespace drovo
