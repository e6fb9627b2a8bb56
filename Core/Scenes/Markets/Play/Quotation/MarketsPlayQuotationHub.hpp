#pragma once
// The quotation market's first tab: the shared hub sections (phone sponsor
// header, state card with the "Acquisti rimanenti: " counter while purchases
// are limited, the information line when the user cannot buy) and, while the
// market runs in the user's division, the top players with their quotations
// under "Top player per ruolo". The hub follows the module's item relay; every
// appearance but the first reloads the item (a newer reload replaces one under
// way; a failed reload writes nothing). Actions go to the module's coordinator
// (the roster rules and the user's roster after loading the team's roster).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Core/Scenes/Markets/Play/Hub/MarketsPlayHubSections.hpp"
#include "Core/Scenes/Markets/Play/Hub/MarketsPlayKindHubController.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationHubLayoutProvider.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationHubPlayerCellViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayer.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/CollectionReusableView.hpp"

namespace ui {
}

namespace drovo {

class LabelMedium;
class BodyLarge;
class TitleMedium;
class MarketsPlayPlayerView;
class MarketsPlayUnderView;

class CORE_EXPORT MarketsPlayQuotationHubPlayerCell : public ui::CollectionViewCell {
public:
    static constexpr const char* typeName = "MarketsPlayQuotationHubPlayerCell";
    MarketsPlayQuotationHubPlayerCell();
    std::string className() const override { return typeName; }
    // Drops the previous player's photo and its pending download.
    void prepareForReuse() override;
    void configure(const MarketsPlayQuotationHubPlayerCellViewModel& model);

    std::shared_ptr<MarketsPlayPlayerView> playerView;
    std::shared_ptr<TitleMedium> playerNameLabel;
    std::shared_ptr<LabelMedium> teamLabel;
    std::shared_ptr<BodyLarge> playerValue;
    std::shared_ptr<MarketsPlayUnderView> underView;
};

// How the top players' hubs (quotation, standard) draw them: this cell under
// "Top player per ruolo", the provider's layout, the view model's reload and sections.
CORE_EXPORT MarketsPlayKindHubController::Kind marketsPlayTopPlayersHubKind(
    std::string collectionIdentifier, std::shared_ptr<MarketsPlayQuotationHubLayoutProvider> layoutProvider,
    rx::PublishRelay<rx::Void> refreshData, std::function<rx::Observable<std::vector<MarketsPlayHubSection>>()> dataSource);

} // namespace drovo
