#pragma once
// The top players' row of the quotation and standard markets' hubs: the
// player, his team, the under-age badge and his quotation.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Core/Scenes/Markets/Play/Hub/MarketsPlayHubCells.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindHubController.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationHubLayoutProvider.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationHubPlayerCellViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayer.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/CollectionReusableView.hpp"

namespace drovo {

class LabelMedium;
class BodyLarge;
class TitleMedium;
class MarketsPlayPlayerView;
class MarketsPlayUnderView;

class CORE_EXPORT MarketsPlayQuotationHubPlayerCell : public MarketsPlayHubPlayerCell {
public:
    static constexpr const char* typeName = "MarketsPlayQuotationHubPlayerCell";
    MarketsPlayQuotationHubPlayerCell();
    std::string className() const override { return typeName; }
};

} // namespace drovo
