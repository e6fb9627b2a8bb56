/*
 * Adds the quotation market's own routes to the shared cart coordinator. ownTransition returns an
 * optional, so it can leave a route without a transition of its own.
 */
#pragma once
#include <memory>

#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindCoordinator.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationDIContainer.hpp"

namespace drovo {

class CORE_EXPORT MarketsPlayQuotationCoordinator
    : public MarketsPlayKindCartCoordinator<MarketsPlayQuotationRoute, MarketsPlayQuotationDIContainer> {
public:
    MarketsPlayQuotationCoordinator(std::shared_ptr<ui::ViewController> root, std::shared_ptr<MarketsPlayQuotationDIContainer> container);

protected:
    std::optional<ui::Transition> ownTransition(const MarketsPlayQuotationRoute& route) override;
};

} // namespace drovo
