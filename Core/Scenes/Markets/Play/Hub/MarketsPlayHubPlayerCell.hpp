#pragma once
#include <memory>

#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/Scenes/Markets/Play/Hub/MarketsPlayHubPlayerRow.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayPurchaseCells.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlaySummaryView.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/CollectionReusableView.hpp"
#include "Platform/UI/CollectionViewCompositionalLayout.hpp"
#include "Platform/UI/Color.hpp"
#include "Platform/UI/SectionModel.hpp"

namespace drovo {

// Its cell: the kind's cell makes and lays out the outlets; showing a row and reuse are these.
class CORE_EXPORT MarketsPlayHubPlayerCell : public ui::CollectionViewCell {
public:
    ~MarketsPlayHubPlayerCell() override;
    // Drops the previous player's photo and its pending download.
    void prepareForReuse() override;
    void configure(const MarketsPlayHubPlayerRow& row);

    std::shared_ptr<MarketsPlayPlayerView> playerView;
    std::shared_ptr<ui::Label> playerNameLabel;
    std::shared_ptr<ui::Label> teamLabel;
    std::shared_ptr<ui::Label> playerValue;
    std::shared_ptr<MarketsPlayUnderView> underView;
};

} // namespace drovo
