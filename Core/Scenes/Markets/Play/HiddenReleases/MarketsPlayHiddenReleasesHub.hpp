#pragma once
// The hidden-releases hub, the module's first tab: the phone's sponsor
// header, the state card (closing time, releases made and still allowed, the
// summary strip), then why the market cannot be played, or the players the
// user's team released with the credits each gives back. Every appearance but
// the first reloads the market into the module's relay (a failure writes back
// the item held when that reload began).
#include <memory>
#include <string>
#include <vector>

#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/Scenes/Markets/Play/HiddenReleases/MarketsPlayHiddenReleasesDIContainer.hpp"
#include "Core/Scenes/Markets/Play/HiddenReleases/MarketsPlayHiddenReleasesItem.hpp"
#include "Core/Scenes/Markets/Play/Hub/MarketsPlayHubCells.hpp"
#include "Core/Scenes/Markets/Play/Kind/Hub/MarketsPlayKindHubController.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/UI/Coordinator.hpp"

namespace drovo {

class MarketsPlayHiddenReleasesRepository;

struct CORE_EXPORT MarketsPlayHiddenReleasesHubCellViewModel {
    std::string marketName;
    MarketsPlaySummaryViewModel summaryViewModel;
    bool isInfoContainerHidden = true;
    // "dd/MM - HH:mm" in the device's zone.
    std::string closeDate;
    std::string activeOperations;
    bool isRemainingOperationContainerHidden = true;
    std::string remainingOperations;
    rx::PublishRelay<MarketsPlayHubAction> actionRelay;
    // The market's colour, the circle behind the kind's white glyph.
    ui::Color iconContainerColor;

    // Unless running and of the user's division: the empty strip and every counter hidden and empty.
    MarketsPlayHiddenReleasesHubCellViewModel(const MarketsPlayHiddenReleasesItem& item, bool isPlayable, bool isVelandra,
                                              rx::PublishRelay<MarketsPlayHubAction> actionRelay);
};

// A released player; its value is "+" and the credits the release gives back.
using MarketsPlayHiddenReleasesHubPlayerCellViewModel = MarketsPlayHubPlayerRow;

// The hub's sections are the shared hub's: the released players are its kind's section.
struct MarketsPlayHiddenReleasesHubSectionType {
    static constexpr auto header = MarketsPlayHubSectionKind::header;
    static constexpr auto hubState = MarketsPlayHubSectionKind::hubState;
    static constexpr auto info = MarketsPlayHubSectionKind::info;
    static constexpr auto players = MarketsPlayHubSectionKind::kind;
};
using MarketsPlayHiddenReleasesHubCellType = MarketsPlayHubCellType;
using MarketsPlayHiddenReleasesHubSection = MarketsPlayHubSection;

struct CORE_EXPORT MarketsPlayHiddenReleasesHubUseCases {
    std::shared_ptr<const MarketsLeagueRepository> leagueRepository;
    std::shared_ptr<const MarketsPlayRepository> playersRepository;

    // The released players the store knows, in role order (stable), each valued "+" and the credits the release gives back.
    std::vector<MarketsPlayHubPlayerRow> releasedPlayers(const MarketsPlayHiddenReleasesItem& item) const;
};

// The kind's part of its hub: its own state card (a `kindState` row) and the released players.
CORE_EXPORT MarketsPlayKindHubPolicy marketsPlayHiddenReleasesHubPolicy(const MarketsPlayHiddenReleasesHubUseCases& useCases);

// The hub's sections for one item; `isPhone` adds the sponsor header.
CORE_EXPORT std::vector<MarketsPlayHiddenReleasesHubSection> marketsPlayHiddenReleasesHubSections(
    const MarketsPlayHiddenReleasesItem& item, const MarketsPlayHubSectionsContext& context,
    const MarketsPlayHiddenReleasesHubUseCases& useCases, bool isPhone);

// The state card: the market's icon and kind, name, summary strip, closing
// time, releases made and, while limited, the releases still allowed.
class CORE_EXPORT MarketsPlayHiddenReleasesHubCell : public MarketsPlayHubStateCardCell {
public:
    static constexpr const char* typeName = "MarketsPlayHiddenReleasesHubCell";
    MarketsPlayHiddenReleasesHubCell();
    ~MarketsPlayHiddenReleasesHubCell() override;
    std::string className() const override { return typeName; }
    void configure(const MarketsPlayHiddenReleasesHubCellViewModel& model);

    std::shared_ptr<LabelLarge> closeDateLabel;
    std::shared_ptr<LabelLarge> activeOperationsLabel;
    std::shared_ptr<ui::View> remainingOperationsContainer;
    std::shared_ptr<LabelLarge> remainingOperationsLabel;
};

class CORE_EXPORT MarketsPlayHiddenReleasesHubPlayerCell : public MarketsPlayHubPlayerCell {
public:
    static constexpr const char* typeName = "MarketsPlayHiddenReleasesHubPlayerCell";
    MarketsPlayHiddenReleasesHubPlayerCell();
    std::string className() const override { return typeName; }
};

// The hidden-releases hub over the context's repositories (its relay of
// actions is the model's own); the routes go to the module's router.
class CORE_EXPORT MarketsPlayHiddenReleasesHubViewModel : public MarketsPlayKindHubViewModel {
public:
    MarketsPlayHiddenReleasesHubViewModel(rx::BehaviorRelay<MarketsPlayHiddenReleasesItem> itemRelay,
                                          std::shared_ptr<MarketsPlayHiddenReleasesRepository> repository,
                                          std::shared_ptr<MarketsPlayRosterRepository> rosterRepository,
                                          MarketsPlayHubSectionsContext context, MarketsPlayHiddenReleasesHubUseCases useCases,
                                          ui::StrongRouter<MarketsPlayHiddenReleasesRoute> router);
    ~MarketsPlayHiddenReleasesHubViewModel() override;

    ui::StrongRouter<MarketsPlayHiddenReleasesRoute> router;
};

} // namespace drovo
