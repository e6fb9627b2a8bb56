#pragma once
// The hidden-releases hub, the module's first tab: the phone's sponsor
// header, the state card (closing time, releases made and still allowed, the
// summary strip), then why the market cannot be played, or the players the
// user's team released with the credits each gives back. Every appearance but
// the first reloads the market into the module's relay (a failure writes back
// the item held when that reload began); the actions go through the shared
// hub's routing (the roster rules and the roster after the team's roster).
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Scenes/Markets/Play/HiddenReleases/MarketsPlayHiddenReleasesItem.hpp"
#include "Core/Scenes/Markets/Play/Hub/MarketsPlayHubCells.hpp"
#include "Core/Scenes/Markets/Play/Hub/MarketsPlayHubRoute.hpp"
#include "Core/Scenes/Markets/Play/Hub/MarketsPlayHubSections.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayPlayerViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayUnderViewModel.hpp"
#include "Core/ViewControllers/Base/BaseViewController.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/UI/Coordinator.hpp"

namespace ui {
class CollectionView;
}

namespace drovo {

class MarketsPlayGenericHubViewModel;
class MarketsPlayHiddenReleasesRepository;
class MarketsPlayPlayerView;
class MarketsPlayRepository;
class MarketsPlayRosterRepository;
class MarketsPlayUnderView;
class LabelMedium;
class TitleMedium;

enum class MarketsPlayHiddenReleasesHubSectionType { header, hubState, info, players };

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

    // Unless running and of the user's division: the empty strip and every counter hidden and empty.
    MarketsPlayHiddenReleasesHubCellViewModel(const MarketsPlayHiddenReleasesItem& item, bool isPlayable, bool isVelandra,
                                              rx::PublishRelay<MarketsPlayHubAction> actionRelay);
};

struct CORE_EXPORT MarketsPlayHiddenReleasesHubPlayerCellViewModel {
    MarketsPlayPlayerViewModel playerViewModel;
    std::string playerName;
    std::string teamName;
    // "+" and the credits the release gives back.
    std::string value;
    std::optional<MarketsPlayUnderViewModel> underViewModel;
};

struct MarketsPlayHiddenReleasesHubCellType {
    enum class Kind { header, hubState, info, player };
    Kind kind = Kind::info;
    std::shared_ptr<const MarketsPlaySponsorTopCellViewModel> header;
    std::shared_ptr<const MarketsPlayHiddenReleasesHubCellViewModel> hubState;
    std::shared_ptr<const MarketsPlayInfoHubCellViewModel> info;
    std::shared_ptr<const MarketsPlayHiddenReleasesHubPlayerCellViewModel> player;
};

using MarketsPlayHiddenReleasesHubSection =
    ui::SectionModel<MarketsPlayHiddenReleasesHubSectionType, MarketsPlayHiddenReleasesHubCellType>;

struct CORE_EXPORT MarketsPlayHiddenReleasesHubUseCases {
    std::shared_ptr<const MarketsLeagueRepository> leagueRepository;
    std::shared_ptr<const MarketsPlayRepository> playersRepository;

    // The released players the store knows, in role order (stable), with their credits.
    std::vector<MarketsPlayHiddenReleasesHubPlayerCellViewModel> releasedPlayers(const MarketsPlayHiddenReleasesItem& item) const;
};

// The hub's sections for one item; `isPhone` adds the sponsor header.
CORE_EXPORT std::vector<MarketsPlayHiddenReleasesHubSection> marketsPlayHiddenReleasesHubSections(
    const MarketsPlayHiddenReleasesItem& item, const MarketsPlayHubSectionsContext& context,
    const MarketsPlayHiddenReleasesHubUseCases& useCases, bool isPhone);

class CORE_EXPORT MarketsPlayHiddenReleasesHubViewModel {
public:
    MarketsPlayHiddenReleasesHubViewModel(rx::BehaviorRelay<MarketsPlayHiddenReleasesItem> itemRelay,
                                          std::shared_ptr<MarketsPlayHiddenReleasesRepository> repository,
                                          std::shared_ptr<MarketsPlayRosterRepository> rosterRepository,
                                          MarketsPlayHubSectionsContext context, MarketsPlayHiddenReleasesHubUseCases useCases,
                                          ui::StrongRouter<MarketsPlayHubRoute> router);
    ~MarketsPlayHiddenReleasesHubViewModel();
    MarketsPlayHiddenReleasesHubViewModel(const MarketsPlayHiddenReleasesHubViewModel&) = delete;
    MarketsPlayHiddenReleasesHubViewModel& operator=(const MarketsPlayHiddenReleasesHubViewModel&) = delete;

    // Inputs: an appearance (the first one is ignored), the cells' actions.
    rx::PublishRelay<rx::Void>& refreshData() const;
    const rx::PublishRelay<MarketsPlayHubAction>& actionRelay() const;
    // The sections of every item of the relay; the idiom is the key window's.
    rx::Observable<std::vector<MarketsPlayHiddenReleasesHubSection>> dataSource() const;
    const rx::BehaviorRelay<MarketsPlayHiddenReleasesItem>& itemRelay() const;

private:
    struct State;
    std::shared_ptr<State> state_;
};

// The state card: the market's icon and kind, name, summary strip, closing
// time, releases made and, while limited, the releases still allowed.
class CORE_EXPORT MarketsPlayHiddenReleasesHubCell : public ui::CollectionViewCell {
public:
    static constexpr const char* typeName = "MarketsPlayHiddenReleasesHubCell";
    MarketsPlayHiddenReleasesHubCell();
    ~MarketsPlayHiddenReleasesHubCell() override;
    std::string className() const override { return typeName; }
    void prepareForReuse() override;
    void configure(const MarketsPlayHiddenReleasesHubCellViewModel& model);

    std::shared_ptr<ui::View> marketIconContainer;
    std::shared_ptr<ui::ImageView> marketIcon;
    std::shared_ptr<ui::Label> marketNameLabel;
    std::shared_ptr<ui::Label> marketTypeLabel;
    std::shared_ptr<ui::Button> infoButton;
    std::shared_ptr<MarketsPlaySummaryView> summaryView;
    std::shared_ptr<ui::View> infoContainer;
    std::shared_ptr<LabelLarge> closeDateLabel;
    std::shared_ptr<LabelLarge> activeOperationsLabel;
    std::shared_ptr<ui::View> remainingOperationsContainer;
    std::shared_ptr<LabelLarge> remainingOperationsLabel;
    rx::DisposeBag disposeBag;
};

class CORE_EXPORT MarketsPlayHiddenReleasesHubPlayerCell : public ui::CollectionViewCell {
public:
    static constexpr const char* typeName = "MarketsPlayHiddenReleasesHubPlayerCell";
    MarketsPlayHiddenReleasesHubPlayerCell();
    ~MarketsPlayHiddenReleasesHubPlayerCell() override;
    std::string className() const override { return typeName; }
    void prepareForReuse() override;
    void configure(const MarketsPlayHiddenReleasesHubPlayerCellViewModel& model);

    std::shared_ptr<MarketsPlayPlayerView> playerView;
    std::shared_ptr<TitleMedium> playerNameLabel;
    std::shared_ptr<LabelMedium> teamLabel;
    std::shared_ptr<TitleMedium> playerValue;
    std::shared_ptr<MarketsPlayUnderView> underView;
};

class CORE_EXPORT MarketsPlayHiddenReleasesHubController : public BaseViewController {
public:
    static constexpr const char* typeName = "MarketsPlayHiddenReleasesHubController";
    explicit MarketsPlayHiddenReleasesHubController(std::shared_ptr<MarketsPlayHiddenReleasesHubViewModel> viewModel);
    ~MarketsPlayHiddenReleasesHubController() override;
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidLayoutSubviews() override;
    void bindOutputs() override;
    std::optional<std::string> screenName() const override { return "mkt_hfa_hub"; }

    const std::shared_ptr<MarketsPlayHiddenReleasesHubViewModel> viewModel;
    std::shared_ptr<ui::CollectionView> collectionView;

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace drovo
