/*
 * Declares the factory object that puts together the market creation wizard: controllers that
 * create or modify a market, paged data sources for some of the kinds, and the controllers of two
 * selection lists. The choice of wizard comes from the market type for a new market and from the
 * item for an existing one. The one state it holds is the league repository given at construction.
 * Its factories are virtual, so a subclass can replace a single step and leave the rest as they
 * are.
 */
#pragma once
#include <memory>
#include <string>

#include "Core/Scenes/Markets/Create/Cells/MarketsCreateWizardRoute.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateItem.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateRoute.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateWizardState.hpp"
#include "CoreExport.hpp"

namespace drovo {

// Forward declarations are enough here because the factories just return shared pointers to these
// types; code that uses a returned object must include its full definition.
class MarketsCreateLiveAuctionDataStore;
class MarketsCreateQuotationDataStore;
class MarketsCreateSealedBidDataStore;
class MarketsCreateSmartAuctionDataStore;
class MarketsCreateTokenDataStore;
class MarketsCreateTradesDataStore;
class MarketsCreateWizardAuctionManagerListController;
class MarketsCreateWizardController;
class MarketsCreateWizardPlayersSelectionsListController;
class MarketsLeagueRepository;
template <class Store> class MarketsCreateWizardGenericDataSource;

class CORE_EXPORT MarketsCreateDIContainer {
public:
    explicit MarketsCreateDIContainer(std::shared_ptr<MarketsLeagueRepository> leagueRepository);
    virtual ~MarketsCreateDIContainer() = default;

    // The data sources the two wizard operations build through these (the
    // other kinds build theirs inline); each a fresh store on its first page.
    virtual std::shared_ptr<MarketsCreateWizardGenericDataSource<MarketsCreateSmartAuctionDataStore>>
    makeNewSmartAuctionDataSource(const std::string& division);
    // A modify source starts from an existing item and a wizard state, whereas a new one needs
    // just the division.
    virtual std::shared_ptr<MarketsCreateWizardGenericDataSource<MarketsCreateSmartAuctionDataStore>>
    makeModifySmartAuctionDataSource(const MarketsCreateSmartAuctionItem& item, MarketsCreateWizardState state);
    virtual std::shared_ptr<MarketsCreateWizardGenericDataSource<MarketsCreateQuotationDataStore>>
    makeModifyQuotationDataSource(const MarketsCreateQuotationItem& item, MarketsCreateWizardState state);
    virtual std::shared_ptr<MarketsCreateWizardGenericDataSource<MarketsCreateTokenDataStore>>
    makeNewTokenDataSource(const std::string& division);
    virtual std::shared_ptr<MarketsCreateWizardGenericDataSource<MarketsCreateSealedBidDataStore>>
    makeModifySealedBidDataSource(const MarketsCreateSealedBidItem& item, MarketsCreateWizardState state);
    virtual std::shared_ptr<MarketsCreateWizardGenericDataSource<MarketsCreateTradesDataStore>>
    makeNewTradesDataSource(const std::string& division);
    virtual std::shared_ptr<MarketsCreateWizardGenericDataSource<MarketsCreateLiveAuctionDataStore>>
    makeNewLiveAuctionDataSource(const std::string& division);

    // Draft and the administrator's market open the quotation wizard (division "A").
    virtual std::shared_ptr<MarketsCreateWizardController> makeNewMarketWizard(MarketsType type, const std::string& division,
                                                                               MarketsCreateRouter router);
    // None for an item whose kind has no wizard.
    virtual std::shared_ptr<MarketsCreateWizardController> makeModifyMarketWizard(const MarketsCreateItem& item,
                                                                                  MarketsCreateWizardState state,
                                                                                  MarketsCreateRouter router);
    // Both selection factories take the current choice by const reference and an action relay by
    // value; the manager list also needs the division.
    virtual std::shared_ptr<MarketsCreateWizardPlayersSelectionsListController> makePlayersSelection(
        const MarketsCreateTokenExcludedType& excludedType, MarketsCreateWizardActionRelay actionRelay);
    virtual std::shared_ptr<MarketsCreateWizardAuctionManagerListController> makeAuctionManagerSelection(
        const MarketsCreateAuctionManagerType& manager, MarketsCreateWizardActionRelay actionRelay,
        const std::string& division);

    // Const, so the repository cannot be swapped after construction; this also makes the container
    // non-assignable, though it can still be copied and then shares the same repository.
    const std::shared_ptr<MarketsLeagueRepository> leagueRepository;
};

} // namespace drovo
