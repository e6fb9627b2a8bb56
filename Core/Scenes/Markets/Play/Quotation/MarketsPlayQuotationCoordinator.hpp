#pragma once
#include <memory>
#include <string>
#include <vector>

#include "Core/Scenes/Markets/Play/MarketsPlayHubCoordinator.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRepository.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationDIContainer.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationItem.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationRepositories.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationRoute.hpp"
#include "Core/Scenes/Markets/Play/Rules/MarketsPlayRulesUseCases.hpp"
#include "Core/Scenes/Markets/Play/Rules/MarketsPlayRulesViewModelGeneric.hpp"

namespace drovo {

class CORE_EXPORT MarketsPlayQuotationCoordinator : public ui::Coordinator<MarketsPlayQuotationRoute> {
public:
    MarketsPlayQuotationCoordinator(std::shared_ptr<ui::ViewController> root,
                                    std::shared_ptr<MarketsPlayQuotationDIContainer> container);
    ui::Transition prepareTransition(MarketsPlayQuotationRoute route) override;

    const std::shared_ptr<MarketsPlayQuotationDIContainer> diContainer;

private:
    // The shared hub's transitions (roster rules, the user's roster).
    std::shared_ptr<MarketsPlayHubCoordinator> hubTransitions_;
};

} // namespace drovo
