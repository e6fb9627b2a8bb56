#pragma once
// The market-creation flow as the markets list opens it: its routes (a new
// market of a kind for a division, a market's item to modify in a mode, the
// popups, the role selector, the pickers cells ask for, and leaving), the
// container that builds one wizard per kind and mode over the league
// repository the list shares, and the coordinator on the list's stack that
// turns each route into a push, a presentation or a pop.
#include <memory>
#include <string>
#include <utility>

#include "Core/Scenes/Markets/Create/Cells/Data/MarketsCreateWizardRoute.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateItem.hpp"
#include "Core/Scenes/Markets/Create/Options/MarketsCreateWizardOptions.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/Coordinator.hpp"
#include "Platform/UI/OpenersStackCoordinator.hpp"

namespace drovo {

class MarketsCreateWizardSelectionPopupViewModel;
class MarketsCreateWizardSliderPopupViewModel;

struct CORE_EXPORT MarketsCreateRoute {
    enum class Kind {
        newMarket,
        modifyMarket,
        selectionPopup,
        sliderPopup,
        rolesSelection,
        teamsSelection,
        playersSelection,
        participantsSelection,
        managerSelection,
        pop,
    };
    Kind kind = Kind::newMarket;
    MarketsType type = MarketsType::standard;
    std::string division;
    std::shared_ptr<MarketsCreateItem> item;
    MarketsCreateWizardState state = MarketsCreateWizardState::new_;
    std::shared_ptr<MarketsCreateWizardSelectionPopupViewModel> selectionPopupViewModel;
    std::shared_ptr<MarketsCreateWizardSliderPopupViewModel> sliderPopupViewModel;
    // The pickers' and the role selector's payloads, as the cells sent them.
    MarketsCreateWizardRoute picker;

    static MarketsCreateRoute newMarket(MarketsType type, std::string division);
    static MarketsCreateRoute modifyMarket(std::shared_ptr<MarketsCreateItem> item, MarketsCreateWizardState state);
    static MarketsCreateRoute selectionPopup(std::shared_ptr<MarketsCreateWizardSelectionPopupViewModel> model);
    static MarketsCreateRoute sliderPopup(std::shared_ptr<MarketsCreateWizardSliderPopupViewModel> model);
    static MarketsCreateRoute pop();
    // A cell's request, unchanged.
    static MarketsCreateRoute from(MarketsCreateWizardRoute route);
};

using MarketsCreateRouter = ui::StrongRouter<MarketsCreateRoute>;

class MarketsCreateWizardAuctionManagerListController;
class MarketsCreateWizardController;
class MarketsCreateWizardPlayersSelectionsListController;
class MarketsLeagueRepository;
template <class Store>
class MarketsCreateWizardGenericDataSource;

class CORE_EXPORT MarketsCreateDIContainer {
public:
    explicit MarketsCreateDIContainer(std::shared_ptr<MarketsLeagueRepository> leagueRepository);
    virtual ~MarketsCreateDIContainer() = default;

    // The data source of a kind's store on its first page: a new market in
    // the division, or the market of `item` in `state`; a fresh store each call.
    template <class Store>
    std::shared_ptr<MarketsCreateWizardGenericDataSource<Store>> makeNewDataSource(const std::string& division) const {
        return dataSource(std::make_shared<Store>(division, leagueRepository));
    }
    template <class Store>
    std::shared_ptr<MarketsCreateWizardGenericDataSource<Store>> makeModifyDataSource(const typename Store::Item& item,
                                                                                      MarketsCreateWizardState state) const {
        return dataSource(std::make_shared<Store>(item, leagueRepository, state));
    }

    // Draft and the administrator's market open the quotation wizard (division "A").
    virtual std::shared_ptr<MarketsCreateWizardController> makeNewMarketWizard(MarketsType type, const std::string& division,
                                                                               MarketsCreateRouter router);
    // Draft and the administrator's market in the quotation wizard too; none for an item that is
    // not of its kind's item type.
    virtual std::shared_ptr<MarketsCreateWizardController> makeModifyMarketWizard(const MarketsCreateItem& item,
                                                                                  MarketsCreateWizardState state,
                                                                                  MarketsCreateRouter router);
    virtual std::shared_ptr<MarketsCreateWizardPlayersSelectionsListController> makePlayersSelection(
        const MarketsCreateTokenExcludedType& excludedType, MarketsCreateWizardActionRelay actionRelay);
    virtual std::shared_ptr<MarketsCreateWizardAuctionManagerListController> makeAuctionManagerSelection(
        const MarketsCreateAuctionManagerType& manager, MarketsCreateWizardActionRelay actionRelay, const std::string& division);

    const std::shared_ptr<MarketsLeagueRepository> leagueRepository;

private:
    template <class Store>
    static std::shared_ptr<MarketsCreateWizardGenericDataSource<Store>> dataSource(std::shared_ptr<Store> store) {
        return std::make_shared<MarketsCreateWizardGenericDataSource<Store>>(std::move(store), Store::Page::allCases());
    }
};

// On its opener's stack, which it holds weakly (its screens hold it).
class CORE_EXPORT MarketsCreateCoordinator : public ui::OpenersStackCoordinator<MarketsCreateRoute> {
public:
    MarketsCreateCoordinator(std::shared_ptr<ui::ViewController> rootViewController,
                             std::shared_ptr<MarketsCreateDIContainer> diContainer);
    ui::Transition prepareTransition(MarketsCreateRoute route) override;

    const std::shared_ptr<MarketsCreateDIContainer> diContainer;

private:
    ui::Transition rolesSelection(const MarketsCreateWizardRoute& route);
};

} // namespace drovo
