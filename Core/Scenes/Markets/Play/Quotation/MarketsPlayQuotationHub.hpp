#pragma once
// The quotation market's first tab: the shared hub sections (phone sponsor
// header, state card with the "Acquisti rimanenti: " counter while purchases
// are limited, the information line when the user cannot buy) and, while the
// market runs in the user's division, the top players with their quotations
// under "Top player per ruolo". The hub follows the module's item relay; every
// appearance but the first reloads the item (a newer reload replaces one under
// way; a failed reload writes nothing). Actions go to the module's coordinator
// (the roster rules and the user's roster after loading the team's roster).
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Core/Scenes/Markets/Play/Hub/MarketsPlayHubLayoutProvider.hpp"
#include "Core/Scenes/Markets/Play/Hub/MarketsPlayHubSections.hpp"
#include "Core/Scenes/Markets/Play/Hub/MarketsPlayKindHubController.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayPlayerViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayUnderViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayer.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationItem.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationRoute.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/CollectionReusableView.hpp"
#include "Platform/UI/Coordinator.hpp"

namespace ui {
class CollectionView;
}

namespace drovo {

class LabelMedium;
class BodyLarge;
class TitleMedium;
class MarketsLeagueRepository;
class MarketsPlayPlayerView;
class MarketsPlayQuotationRepository;
class MarketsPlayRosterRepository;
class MarketsPlayUnderView;
class MarketsUserRepository;
class SectionSponsorGetSponsorItemUseCase;

using MarketsPlayQuotationHubSectionType = MarketsPlayHubSectionKind;
using MarketsPlayQuotationHubCellType = MarketsPlayHubCellType;

struct CORE_EXPORT MarketsPlayQuotationHubPlayerCellViewModel {
    MarketsPlayPlayerViewModel playerViewModel;
    std::string playerName;
    std::string teamName;
    std::string value;
    // The limit's badge for a player at most that old; none without a limit.
    std::optional<MarketsPlayUnderViewModel> underViewModel;

    MarketsPlayQuotationHubPlayerCellViewModel(const MarketsPlayer& player, std::int64_t quotation, bool isVelandra,
                                               std::optional<std::int64_t> underAgeLimit);

    // The row of one top player, reading the league's role system and limit now.
    static MarketsPlayQuotationHubCellType player(const std::pair<MarketsPlayer, std::int64_t>& top,
                                                  const MarketsLeagueRepository& leagueRepository);
    // The top players' section, in order; empty without a league.
    static MarketsPlayHubSection section(const std::vector<std::pair<MarketsPlayer, std::int64_t>>& tops,
                                         const MarketsLeagueRepository* leagueRepository);
};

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

class MarketsPlayQuotationHubLayoutProviderDelegate {
public:
    virtual ~MarketsPlayQuotationHubLayoutProviderDelegate() = default;
    virtual MarketsPlayQuotationHubSectionType sectionType(int index) const = 0;
};

// The shared sections' layouts and the top players' (one row per player,
// estimated 88, a 32-point header on top, 20 points below the last row); no
// section without a delegate or once the provider is gone.
class CORE_EXPORT MarketsPlayQuotationHubLayoutProvider : public MarketsPlayHubLayoutProvider,
                                                          public std::enable_shared_from_this<MarketsPlayQuotationHubLayoutProvider> {
public:
    std::shared_ptr<ui::CollectionViewCompositionalLayout> makeLayout();
    ui::LayoutSection playerSection() const;
    std::weak_ptr<MarketsPlayQuotationHubLayoutProviderDelegate> delegate;
};

// How the top players' hubs (quotation, standard) draw them: this cell under
// "Top player per ruolo", the provider's layout, the view model's reload and sections.
CORE_EXPORT MarketsPlayKindHubController::Kind marketsPlayTopPlayersHubKind(
    std::string collectionIdentifier, std::shared_ptr<MarketsPlayQuotationHubLayoutProvider> layoutProvider,
    rx::PublishRelay<rx::Void> refreshData, std::function<rx::Observable<std::vector<MarketsPlayHubSection>>()> dataSource);

class CORE_EXPORT MarketsPlayQuotationHubViewModel {
public:
    using Router = ui::StrongRouter<MarketsPlayQuotationRoute>;
    MarketsPlayQuotationHubViewModel(rx::BehaviorRelay<MarketsPlayQuotationItem> itemRelay,
                                     std::shared_ptr<MarketsPlayQuotationRepository> repository,
                                     std::shared_ptr<MarketsPlayRosterRepository> rosterRepository,
                                     std::shared_ptr<MarketsLeagueRepository> leagueRepository,
                                     std::shared_ptr<MarketsUserRepository> userRepository,
                                     std::shared_ptr<SectionSponsorGetSponsorItemUseCase> sponsorUseCase, Router router);
    ~MarketsPlayQuotationHubViewModel();

    // Inputs.
    const rx::PublishRelay<MarketsPlayHubAction> actionRelay;
    const rx::PublishRelay<rx::Void> refreshData;
    // The sections of every item of the relay; the idiom is the key window's.
    rx::Observable<std::vector<MarketsPlayHubSection>> dataSource() const;
    std::vector<MarketsPlayHubSection> sections(const MarketsPlayQuotationItem& item) const;

    const rx::BehaviorRelay<MarketsPlayQuotationItem> itemRelay;
    const std::shared_ptr<MarketsLeagueRepository> leagueRepository;
    const std::shared_ptr<MarketsPlayQuotationRepository> repository;
    const std::shared_ptr<MarketsPlayRosterRepository> rosterRepository;
    const std::shared_ptr<MarketsUserRepository> userRepository;
    Router router;

private:
    std::shared_ptr<SectionSponsorGetSponsorItemUseCase> sponsorUseCase_;
    rx::DisposeBag disposeBag_;
};

class CORE_EXPORT MarketsPlayQuotationHubController : public MarketsPlayKindHubController,
                                                      public MarketsPlayQuotationHubLayoutProviderDelegate {
public:
    static constexpr const char* typeName = "MarketsPlayQuotationHubController";
    MarketsPlayQuotationHubController(std::shared_ptr<MarketsPlayQuotationHubViewModel> viewModel,
                                      std::shared_ptr<MarketsPlayQuotationHubLayoutProvider> layoutProvider);
    ~MarketsPlayQuotationHubController() override;
    std::optional<std::string> screenName() const override { return "mkt_quo_hub"; }
    MarketsPlayQuotationHubSectionType sectionType(int index) const override { return sectionKind(index); }

    const std::shared_ptr<MarketsPlayQuotationHubViewModel> viewModel;
    const std::shared_ptr<MarketsPlayQuotationHubLayoutProvider> layoutProvider;
};

} // namespace drovo
