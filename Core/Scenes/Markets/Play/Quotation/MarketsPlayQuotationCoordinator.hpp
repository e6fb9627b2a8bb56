#pragma once
#include <memory>

#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindCoordinator.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationDIContainer.hpp"

namespace drovo {

class CORE_EXPORT MarketsPlayQuotationCoordinator : public MarketsPlayKindCoordinator<MarketsPlayQuotationRoute> {
public:
    MarketsPlayQuotationCoordinator(std::shared_ptr<ui::ViewController> root,
                                    std::shared_ptr<MarketsPlayQuotationDIContainer> container);

    const std::shared_ptr<MarketsPlayQuotationDIContainer> diContainer;

protected:
    std::optional<ui::Transition> kindTransition(const MarketsPlayQuotationRoute& route) override;
    std::shared_ptr<ui::TabBarController> makeTabs() override;
};

} // namespace drovo
