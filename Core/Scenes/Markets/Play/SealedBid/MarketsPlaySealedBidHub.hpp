#pragma once
// The sealed-bid market's hub, its first tab: the shared sponsor header,
// state card and information line, then, while the market runs in the
// user's division, "Tornata corrente" with every round in progress and
// "Prossime tornate" with the first three rounds to come, in the item's
// order, each an envelope card (start, end, allowed roles). It keeps the
// shared item fresh: a reload at every appearance but the first, never for a
// closed market, the latest reload winning and a failure writing the relay's
// item back.
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Core/Scenes/Markets/Play/Hub/MarketsPlayHubCells.hpp"
#include "Core/Scenes/Markets/Play/Hub/MarketsPlayHubSections.hpp"
#include "Core/Scenes/Markets/Play/Hub/MarketsPlayKindHubController.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidItem.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidRoute.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/Color.hpp"

namespace ui {
class CollectionView;
class ImageView;
} // namespace ui

namespace drovo {

class LabelMedium;
class MarketsCreateWizardRoundsRolesView;
class MarketsLeagueRepository;
class MarketsUserRepository;
class MarketsPlayRosterRepository;
class MarketsPlaySealedBidRepository;
class SectionSponsorGetSponsorItemUseCase;
class TitleMedium;

struct CORE_EXPORT MarketsPlaySealedBidHubEnvelopeCellViewModel {
    ui::Color indicatorColor;
    std::string envelopeImageName;
    std::string startDate;
    std::string endDate;
    ui::Color datesColor;
    std::set<MarketsPlayerRole> roles;

    // Dates "dd MMM - HH:mm" with English months in the device's zone.
    MarketsPlaySealedBidHubEnvelopeCellViewModel(const MarketsCreateSealedBidRound& round, bool isRunning);
    bool operator==(const MarketsPlaySealedBidHubEnvelopeCellViewModel&) const = default;
};

// The hub's sections for an item on the server clock of this moment: the
// kind's two, the running rounds then the coming ones, hold envelope cards
// (or a line saying there is none).
CORE_EXPORT std::vector<MarketsPlayHubSection> marketsPlaySealedBidHubSections(
    const MarketsPlaySealedBidItem& item, const MarketsPlayHubSectionsContext& context, bool isPhone);

class CORE_EXPORT MarketsPlaySealedBidHubViewModel {
public:
    MarketsPlaySealedBidHubViewModel(rx::BehaviorRelay<MarketsPlaySealedBidItem> itemRelay,
                                     std::shared_ptr<MarketsPlaySealedBidRepository> repository,
                                     std::shared_ptr<MarketsPlayRosterRepository> rosterRepository,
                                     std::shared_ptr<MarketsLeagueRepository> leagueRepository,
                                     std::shared_ptr<MarketsUserRepository> userRepository,
                                     std::shared_ptr<SectionSponsorGetSponsorItemUseCase> sponsorUseCase,
                                     MarketsPlaySealedBidRouter router);
    ~MarketsPlaySealedBidHubViewModel();
    MarketsPlaySealedBidHubViewModel(const MarketsPlaySealedBidHubViewModel&) = delete;
    MarketsPlaySealedBidHubViewModel& operator=(const MarketsPlaySealedBidHubViewModel&) = delete;

    // Inputs.
    const rx::PublishRelay<MarketsPlayHubAction> actionRelay;
    const rx::PublishRelay<rx::Void> refreshData;
    // Output: the sections of every item the relay holds (the idiom is the key window's).
    rx::Observable<std::vector<MarketsPlayHubSection>> dataSource() const;

    const rx::BehaviorRelay<MarketsPlaySealedBidItem> itemRelay;
    const std::shared_ptr<MarketsLeagueRepository> leagueRepository;
    const std::shared_ptr<MarketsPlaySealedBidRepository> repository;
    const std::shared_ptr<MarketsPlayRosterRepository> rosterRepository;
    const std::shared_ptr<MarketsUserRepository> userRepository;
    MarketsPlaySealedBidRouter router;

private:
    std::shared_ptr<SectionSponsorGetSponsorItemUseCase> sponsorUseCase_;
    rx::DisposeBag disposeBag_;
};

// The shared sections' layouts; the rounds: cards estimated 118 high, 20 below, a 32-point header.
class CORE_EXPORT MarketsPlaySealedBidHubLayoutProvider : public MarketsPlayKindHubLayoutProvider {
public:
    MarketsPlaySealedBidHubLayoutProvider();
};

class CORE_EXPORT MarketsPlaySealedBidHubEnvelopeCell : public ui::CollectionViewCell {
public:
    static constexpr const char* typeName = "MarketsPlaySealedBidHubEnvelopeCell";
    MarketsPlaySealedBidHubEnvelopeCell();
    ~MarketsPlaySealedBidHubEnvelopeCell() override;
    std::string className() const override { return typeName; }
    void configure(const MarketsPlaySealedBidHubEnvelopeCellViewModel& model);

    std::shared_ptr<ui::View> indicatorView;
    std::shared_ptr<ui::ImageView> envelopeImage;
    std::shared_ptr<LabelMedium> startDateDescriptionLabel;
    std::shared_ptr<TitleMedium> startDateLabel;
    std::shared_ptr<LabelMedium> endDateDescriptionLabel;
    std::shared_ptr<TitleMedium> endDateLabel;
    std::shared_ptr<LabelMedium> allowedRolesDescriptionLabel;
    std::shared_ptr<MarketsCreateWizardRoundsRolesView> rolesView;
};

class CORE_EXPORT MarketsPlaySealedBidHubController : public MarketsPlayKindHubController {
public:
    static constexpr const char* typeName = "MarketsPlaySealedBidHubController";
    MarketsPlaySealedBidHubController(std::shared_ptr<MarketsPlaySealedBidHubViewModel> viewModel,
                                      std::shared_ptr<MarketsPlaySealedBidHubLayoutProvider> layoutProvider);
    ~MarketsPlaySealedBidHubController() override;
    std::optional<std::string> screenName() const override { return "mkt_bid_hub"; }

    const std::shared_ptr<MarketsPlaySealedBidHubViewModel> viewModel;
    const std::shared_ptr<MarketsPlaySealedBidHubLayoutProvider> layoutProvider;
};

} // namespace drovo
