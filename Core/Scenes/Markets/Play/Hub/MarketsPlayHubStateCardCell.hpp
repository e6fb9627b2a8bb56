#pragma once
#include <memory>
#include <string>

#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayPurchaseCells.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlaySummaryView.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/CollectionReusableView.hpp"
#include "Platform/UI/CollectionViewCompositionalLayout.hpp"
#include "Platform/UI/Color.hpp"
#include "Platform/UI/SectionModel.hpp"

namespace drovo {

// The head of a hub's state card, its outlets named "<owner>.<outlet>": the
// card on the screen's ground with rounded corners, the kind's white glyph on
// the market's coloured circle, the name over the kind and the information
// button, whose taps open the market's rules.
class CORE_EXPORT MarketsPlayHubStateCardCell : public ui::CollectionViewCell {
public:
    explicit MarketsPlayHubStateCardCell(const std::string& owner);
    ~MarketsPlayHubStateCardCell() override;
    void prepareForReuse() override;
    // Until the next reuse.
    void bindInfoButton(rx::PublishRelay<MarketsPlayHubAction> actionRelay);

    std::shared_ptr<ui::View> marketIconContainer;
    std::shared_ptr<ui::ImageView> marketIcon;
    std::shared_ptr<ui::Label> marketNameLabel;
    std::shared_ptr<ui::Label> marketTypeLabel;
    std::shared_ptr<ui::Button> infoButton;
    std::shared_ptr<MarketsPlaySummaryView> summaryView;
    std::shared_ptr<ui::View> infoContainer;
    rx::DisposeBag disposeBag;
};

} // namespace drovo
