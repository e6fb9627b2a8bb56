#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationModule.hpp"

#include "Core/Scenes/Markets/Play/Rules/MarketsPlayRulesController.hpp"
#include "Core/Scenes/Markets/Play/Rules/MarketsPlayRulesViewModelGeneric.hpp"

namespace drovo {

namespace {

std::shared_ptr<ui::ViewController> marketsPlayQuotationRules(const MarketsPlayQuotationItem& item,
                                                       std::shared_ptr<MarketsPlayQuotationRulesGetSectionsUseCase> sections) {
    auto model = std::make_shared<MarketsPlayRulesViewModel<MarketsPlayQuotationItem>>(
        item, std::make_shared<MarketsPlayRulesGetHeaderUseCase>(), std::move(sections));
    return std::make_shared<MarketsPlayRulesController>(model);
}

} // namespace

std::shared_ptr<ui::ViewController> MarketsPlayQuotationDIContainer::makeRulesController() const {
    return marketsPlayQuotationRules(relay.value(), std::make_shared<MarketsPlayQuotationRulesGetSectionsUseCase>(
                                                 std::make_shared<MarketsPlayQuotationRulesRepository>()));
}

MarketsPlayQuotationCoordinator::MarketsPlayQuotationCoordinator(std::shared_ptr<ui::ViewController> root,
                                                   std::shared_ptr<MarketsPlayQuotationDIContainer> container)
    : MarketsPlayHubCoordinator(
          std::move(root),
          marketsPlayHubModule<MarketsPlayQuotationDIContainer, MarketsPlayQuotationRulesRepository, MarketsPlayQuotationRulesGetSectionsUseCase>(
              container, MarketsType::playerQuotation, SectionSponsor::Section::quotationMarket, &marketsPlayQuotationRules)),
      diContainer(container) {}

} // namespace drovo
