#pragma once
// The top players' hub of the quotation and standard markets (the state card
// counts "Acquisti rimanenti: " while purchases are limited): the top player's
// row (the player, his team, the under-age badge and his quotation), one per
// player, estimated 88, under a 32-point header, 20 points below the last.
#include <cstdint>
#include <optional>
#include <string>

#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/Scenes/Markets/Play/Hub/MarketsPlayHubCells.hpp"
#include "Core/Scenes/Markets/Play/Kind/Hub/MarketsPlayKindHubController.hpp"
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
