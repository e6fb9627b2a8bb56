#pragma once
#include <memory>
#include <string>
#include <vector>

#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindFlow.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRepository.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationItem.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationRepositories.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationRoute.hpp"
#include "Core/Scenes/Markets/Play/Rules/MarketsPlayRulesUseCases.hpp"
#include "Core/Scenes/Markets/Play/Rules/MarketsPlayRulesViewModelGeneric.hpp"

namespace drovo {

class MarketsUserRepository;

// The localised "true" or "false" of a rules row.
CORE_EXPORT std::string rulesValueText(bool value);

// The short description and " n%" of a percentage rule, the localised fixed value's format otherwise.
CORE_EXPORT std::string marketsQuotationRecoveryText(const MarketsQuotationReleasedPlayersRecoveryValue& value);

class MarketsPlayQuotationRulesRepository : public MarketsPlayItemRulesRepository<MarketsPlayQuotationItem> {};

class CORE_EXPORT MarketsPlayQuotationRulesGetSectionsUseCase
    : public MarketsPlayRulesGetSectionsGenericUseCase<MarketsPlayQuotationItem, MarketsPlayQuotationRulesRepository> {
public:
    MarketsPlayQuotationRulesGetSectionsUseCase(std::shared_ptr<MarketsPlayQuotationRulesRepository> repository,
                                                std::shared_ptr<MarketsUserRepository> userRepository = nullptr)
        : MarketsPlayRulesGetSectionsGenericUseCase(std::move(repository)), userRepository(std::move(userRepository)) {}
    // One untitled section: the per-team purchases row (administrator, fixed
    // purchases), the dates, the matchday pause, the purchases, the two
    // recovery rules and the repurchase of released players.
    std::vector<MarketsPlayRulesSection> sections(const MarketsPlayQuotationItem& item) const override;
    const std::shared_ptr<MarketsUserRepository> userRepository;
};

} // namespace drovo
