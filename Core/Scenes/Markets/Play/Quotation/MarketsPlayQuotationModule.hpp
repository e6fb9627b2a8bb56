#pragma once
// The player-quotation market's module until the kind lands: its market repository
// (the players repository is this one), its rules, its container and its coordinator over the
// shared hub. Included by .cpp files only.
#include <memory>

#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationItem.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayHubCoordinator.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRepository.hpp"
#include "Core/Scenes/Markets/Play/Rules/MarketsPlayRulesUseCases.hpp"

namespace drovo {

class MarketsPlayQuotationRepository {
public:
    virtual ~MarketsPlayQuotationRepository() = default;
};

class DefaultMarketsPlayQuotationRepository : public RealmMarketsPlayRepository, public MarketsPlayQuotationRepository {};

class MarketsPlayQuotationRulesRepository : public MarketsPlayItemRulesRepository<MarketsPlayQuotationItem> {};

class MarketsPlayQuotationRulesGetSectionsUseCase
    : public MarketsPlayRulesGetSectionsGenericUseCase<MarketsPlayQuotationItem, MarketsPlayQuotationRulesRepository> {
public:
    using MarketsPlayRulesGetSectionsGenericUseCase::MarketsPlayRulesGetSectionsGenericUseCase;
};

class CORE_EXPORT MarketsPlayQuotationDIContainer
    : public MarketsPlayKindDIContainer<MarketsPlayQuotationItem, MarketsPlayQuotationRepository> {
public:
    using MarketsPlayKindDIContainer::MarketsPlayKindDIContainer;
    // The rules screen of the current item.
    std::shared_ptr<ui::ViewController> makeRulesController() const;
};

using MarketsPlayQuotationRoute = MarketsPlayHubRoute;

class CORE_EXPORT MarketsPlayQuotationCoordinator : public MarketsPlayHubCoordinator {
public:
    MarketsPlayQuotationCoordinator(std::shared_ptr<ui::ViewController> root,
                             std::shared_ptr<MarketsPlayQuotationDIContainer> container);
    const std::shared_ptr<MarketsPlayQuotationDIContainer> diContainer;
};

} // namespace drovo
