#pragma once
// The token market's hub, its first tab: the sponsor header, the state card
// (market, purchases and credits left, the matchday with the countdown to
// its start and the price), an information line, and the player bought on
// the current matchday. It keeps the shared item fresh: it reloads it at
// every appearance and once, the first time the countdown passes zero.
#include <memory>
#include <optional>
#include <string>

#include "Core/Scenes/Markets/Play/Hub/MarketsPlayHubCells.hpp"
#include "Core/Scenes/Markets/Play/Token/MarketsPlayTokenHubStateCellViewModel.hpp"
#include "Core/Scenes/Markets/Play/Token/MarketsPlayTokenItem.hpp"
#include "Core/Scenes/Markets/Play/Token/MarketsPlayTokenPlayerCellViewModel.hpp"
#include "Core/ViewControllers/Base/BaseViewController.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/SectionModel.hpp"

namespace ui {
class ImageView;
class Label;
} // namespace ui

namespace drovo {

// The countdown's text for seconds left.
CORE_EXPORT std::optional<std::string> marketsPlayTokenCountdownText(double remainingSeconds);

// Why the team cannot buy, or that it has not yet: none while it runs with a purchase.
CORE_EXPORT std::optional<MarketsPlayInfoHubCellViewModel> marketsPlayTokenHubInfo(const MarketsPlayTokenItem& item,
                                                                                   MarketsPlayTokenHubState state,
                                                                                   bool isAdminInOtherDivision);

enum class MarketsPlayTokenHubSectionType { header, hubState, info, player };

struct MarketsPlayTokenHubCellType {
    MarketsPlayTokenHubSectionType kind = MarketsPlayTokenHubSectionType::info;
    std::shared_ptr<const MarketsPlaySponsorTopCellViewModel> header;
    std::shared_ptr<const MarketsPlayTokenHubStateCellViewModel> hubState;
    std::shared_ptr<const MarketsPlayInfoHubCellViewModel> info;
    std::shared_ptr<const MarketsPlayTokenPlayerCellViewModel> player;
};

using MarketsPlayTokenHubSection = ui::SectionModel<MarketsPlayTokenHubSectionType, MarketsPlayTokenHubCellType>;

// Header and info sections from the shared provider, the token state card
// (estimated 300, risen 20 points into the header) in section 1.
class CORE_EXPORT MarketsPlayTokenHubLayoutProvider : public MarketsPlayHubLayoutProvider {
public:
    std::optional<ui::LayoutSection> section(int index) const;
    ui::LayoutSection tokenStateSection() const;
};

class CORE_EXPORT MarketsPlayTokenHubStateCell : public ui::CollectionViewCell {
public:
    static constexpr const char* typeName = "MarketsPlayTokenHubStateCell";
    MarketsPlayTokenHubStateCell();
    ~MarketsPlayTokenHubStateCell() override;
    std::string className() const override { return typeName; }
    void prepareForReuse() override;
    void configure(const MarketsPlayTokenHubStateCellViewModel& model);

    std::shared_ptr<ui::View> marketIconContainer;
    std::shared_ptr<ui::ImageView> marketIcon;
    std::shared_ptr<ui::Label> marketNameLabel;
    std::shared_ptr<ui::Label> marketTypeLabel;
    std::shared_ptr<ui::View> userInfoContainer;
    std::shared_ptr<ui::View> remainingPurchasesContainer;
    std::shared_ptr<ui::Label> remainingPurchasesLabel;
    std::shared_ptr<ui::View> userCreditsContainer;
    std::shared_ptr<ui::Label> userCreditsLabel;
    std::shared_ptr<ui::ImageView> userCreditsIcon;
    std::shared_ptr<ui::View> marketInfoContainer;
    std::shared_ptr<ui::Label> matchDayLabel;
    std::shared_ptr<ui::Label> timerDescriptionLabel;
    std::shared_ptr<ui::Label> timerLabel;
    std::shared_ptr<ui::View> timerContainer;
    std::shared_ptr<ui::Label> costDescriptionLabel;
    std::shared_ptr<ui::Label> costLabel;
    rx::DisposeBag disposeBag;
};

} // namespace drovo
