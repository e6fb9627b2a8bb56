#pragma once
// A kind's rules screen as its policy builds it: the generic rules of the
// item the relay holds when the screen opens, over the kind's sections use
// case and rules repository. Included by .cpp files only.
#include <memory>

#include "Core/Scenes/Markets/Play/Rules/MarketsPlayRulesController.hpp"
#include "Core/Scenes/Markets/Play/Rules/MarketsPlayRulesUseCases.hpp"
#include "Core/Scenes/Markets/Play/Rules/MarketsPlayRulesViewModel.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"

namespace drovo {

template <class SectionsUseCase, class RulesRepository, class Item>
std::function<std::shared_ptr<ui::ViewController>()> marketsPlayKindRules(const rx::BehaviorRelay<Item>& relay) {
    return [relay]() -> std::shared_ptr<ui::ViewController> {
        auto model = std::make_shared<MarketsPlayRulesViewModel<Item>>(
            relay.value(), std::make_shared<MarketsPlayRulesGetHeaderUseCase>(),
            std::make_shared<SectionsUseCase>(std::make_shared<RulesRepository>()));
        return std::make_shared<MarketsPlayRulesController>(model);
    };
}

} // namespace drovo
