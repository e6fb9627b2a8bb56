#pragma once
// The markets feature on the navigation stack of the screen that opens it
// (the side menu's entry, the league set-up's market step), with `list`.
// The container builds the feature's screens around one league and one user
// repository and one sponsor use case per coordinator, shared by the list,
// the creation flow (league repository only) and every market played from
// the list. Built, the coordinator styles the bar: the markets picture on a
// phone, transparent on a tablet. The screens keep it through its router;
// it logs "**** MarketsCoordinator deinit" when it goes.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Helper/TaggedCases.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateItem.hpp"
#include "Core/Scenes/Markets/Create/Options/MarketsCreateWizardOptions.hpp"
#include "Core/Scenes/Markets/List/Records/MarketsSharedRecords.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayCoordinator.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/UI/Coordinator.hpp"
#include "Platform/UI/OpenersStackCoordinator.hpp"

namespace drovo {

// A league division as the markets screens show it: the code the markets
// back-end uses ("A") and its text ("division.selector" with the code); and
// the division selector's content: the league's divisions in order, and the
// relay holding the chosen one (the list's own, so a pick changes the list).
struct CORE_EXPORT MarketsListDivisionSelectorItem {
    std::string value;
    std::string description;
    // The item of a division code, its text localised.
    static MarketsListDivisionSelectorItem of(const std::string& value);
    bool operator==(const MarketsListDivisionSelectorItem&) const = default;
};

struct MarketsListDivisionSelectorViewModel {
    std::vector<MarketsListDivisionSelectorItem> items;
    rx::BehaviorRelay<MarketsListDivisionSelectorItem> relay;
};

// The routes of the markets feature: create a market of a kind for a
// division, modify a market's record in a wizard mode, play a market, show a
// confirmation popup, show the list, go back.
struct MarketsRoute : TaggedCases<MarketsRoute> {
    enum class Kind { newMarket, modifyMarket, play, popup, list, goBack };
    Kind kind = Kind::list;
    MarketsType type = MarketsType::standard;
    MarketsListDivisionSelectorItem division;
    std::shared_ptr<MarketsCreateItem> item;
    MarketsCreateWizardState state = MarketsCreateWizardState::new_;
    MarketsPlayRoute playRoute;
    std::shared_ptr<PopupViewModel> popup;

    static MarketsRoute newMarket(MarketsType type, MarketsListDivisionSelectorItem division) {
        auto r = with<Kind::newMarket, &MarketsRoute::division>(std::move(division));
        r.type = type;
        return r;
    }
    static MarketsRoute modifyMarket(std::shared_ptr<MarketsCreateItem> item, MarketsCreateWizardState state) {
        auto r = with<Kind::modifyMarket, &MarketsRoute::item>(std::move(item));
        r.state = state;
        return r;
    }
    static MarketsRoute play(MarketsPlayRoute route) { return with<Kind::play, &MarketsRoute::playRoute>(std::move(route)); }
    static MarketsRoute showPopup(std::shared_ptr<PopupViewModel> popup) {
        return with<Kind::popup, &MarketsRoute::popup>(std::move(popup));
    }
    static MarketsRoute list() { return {}; }
    static MarketsRoute goBack() { return of(Kind::goBack); }

    // Which member each kind's value goes in.
    using Cases =
        TaggedCaseList<TaggedCase<Kind::newMarket, &MarketsRoute::division>, TaggedCase<Kind::modifyMarket, &MarketsRoute::item>,
                       TaggedCase<Kind::play, &MarketsRoute::playRoute>, TaggedCase<Kind::popup, &MarketsRoute::popup>>;
};

class MarketsListRepository;
class MarketsListViewModel;

class CORE_EXPORT MarketsDIContainer {
public:
    // Without a sponsor use case, one over the stored configuration.
    MarketsDIContainer(std::shared_ptr<MarketsLeagueRepository> leagueRepository,
                       std::shared_ptr<MarketsUserRepository> userRepository,
                       std::shared_ptr<SectionSponsorGetSponsorItemUseCase> sponsorUseCase = nullptr);
    virtual ~MarketsDIContainer() = default;

    virtual std::shared_ptr<MarketsListRepository> makeMarketsListRepository(MarketsListType type) const;
    virtual std::shared_ptr<MarketsListViewModel> makeMarketsListViewModel(ui::StrongRouter<MarketsRoute> router) const;
    virtual std::shared_ptr<ui::ViewController> makeMarketsListContainerController(ui::StrongRouter<MarketsRoute> router) const;
    virtual std::shared_ptr<MarketsPlayCoordinator> makeMarketsPlayCoordinator(
        std::shared_ptr<ui::ViewController> rootViewController) const;

    const std::shared_ptr<MarketsLeagueRepository> leagueRepository;
    const std::shared_ptr<MarketsUserRepository> userRepository;
    const std::shared_ptr<SectionSponsorGetSponsorItemUseCase> sponsorUseCase;
};

// On its opener's stack, which it holds weakly (its screens hold it).
class CORE_EXPORT MarketsCoordinator : public ui::OpenersStackCoordinator<MarketsRoute> {
public:
    explicit MarketsCoordinator(std::shared_ptr<ui::ViewController> root,
                                std::optional<MarketsRoute> initialRoute = std::nullopt);
    ~MarketsCoordinator() override;
    ui::Transition prepareTransition(MarketsRoute route) override;

    // The phone style: the picture "markets_nav_bar_image" behind a white
    // title, the markets back arrow.
    virtual void applyMarketsNavigationBar();
    // The tablet style: a transparent bar with invisible titles and arrow.
    virtual void applyTransparentNavigationBar();

    std::shared_ptr<MarketsDIContainer> diContainer;
};

} // namespace drovo
