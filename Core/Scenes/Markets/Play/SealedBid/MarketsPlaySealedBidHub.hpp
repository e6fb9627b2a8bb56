#pragma once
// The sealed-bid market's hub, its first tab: the shared sponsor header,
// state card and information line, then, while the market runs in the
// user's division, "Tornata corrente" with every round in progress and
// "Prossime tornate" with the first three rounds to come, in the item's
// order, each an envelope card (start, end, allowed roles).
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/Scenes/Markets/Play/Hub/MarketsPlayHubCells.hpp"
#include "Core/Scenes/Markets/Play/Kind/Hub/MarketsPlayKindHubController.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidItem.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidRoute.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/Color.hpp"

namespace drovo {

class MarketsPlaySealedBidRepository;

// The shared sections' layouts; the rounds: cards estimated 118 high, 20 below, a 32-point header.
class CORE_EXPORT MarketsPlaySealedBidHubLayoutProvider : public MarketsPlayKindHubLayoutProvider {
public:
    MarketsPlaySealedBidHubLayoutProvider();
};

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

// The sealed-bid market's hub: its rounds.
class CORE_EXPORT MarketsPlaySealedBidHubViewModel
    : public MarketsPlayKindBidHubViewModel<MarketsPlaySealedBidItem, MarketsPlaySealedBidRepository, MarketsPlaySealedBidRoute> {
public:
    MarketsPlaySealedBidHubViewModel(rx::BehaviorRelay<MarketsPlaySealedBidItem> itemRelay,
                                     std::shared_ptr<MarketsPlaySealedBidRepository> repository,
                                     std::shared_ptr<MarketsPlayRosterRepository> rosterRepository,
                                     std::shared_ptr<MarketsLeagueRepository> leagueRepository,
                                     std::shared_ptr<MarketsUserRepository> userRepository,
                                     std::shared_ptr<SectionSponsorGetSponsorItemUseCase> sponsorUseCase, Router router);
};

} // namespace drovo
