#pragma once
// The sealed-bid market's module until the kind lands: its market repository
// (a stored-players repository of its own serves the look-ups), its rules, its container and its coordinator over the
// shared hub. Included by .cpp files only.
#include <memory>

#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidItem.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayHubCoordinator.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRepository.hpp"
#include "Core/Scenes/Markets/Play/Rules/MarketsPlayRulesUseCases.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidRepositories.hpp"

namespace drovo {

class MarketsPlaySealedBidRulesRepository : public MarketsPlayItemRulesRepository<MarketsPlaySealedBidItem> {};

class MarketsPlaySealedBidRulesGetSectionsUseCase
    : public MarketsPlayRulesGetBidSectionsUseCase<MarketsPlaySealedBidItem, MarketsPlaySealedBidRulesRepository> {
public:
    using MarketsPlayRulesGetBidSectionsUseCase::MarketsPlayRulesGetBidSectionsUseCase;
};

class CORE_EXPORT MarketsPlaySealedBidDIContainer
    : public MarketsPlayKindDIContainer<MarketsPlaySealedBidItem, MarketsPlaySealedBidRepository> {
public:
    using MarketsPlayKindDIContainer::MarketsPlayKindDIContainer;
    // The rules screen of the current item.
    std::shared_ptr<ui::ViewController> makeRulesController() const;
};

class CORE_EXPORT MarketsPlaySealedBidCoordinator : public MarketsPlayHubCoordinator {
public:
    MarketsPlaySealedBidCoordinator(std::shared_ptr<ui::ViewController> root,
                             std::shared_ptr<MarketsPlaySealedBidDIContainer> container);
    const std::shared_ptr<MarketsPlaySealedBidDIContainer> diContainer;
};

} // namespace drovo
