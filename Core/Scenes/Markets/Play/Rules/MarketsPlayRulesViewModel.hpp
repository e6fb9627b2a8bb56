#pragma once
// The rules screen's model as the screen sees it: the sections (emitted
// once, computed when the model is built: the market as it was when the
// screen opened), the header, the screen name, and the relay of tapped rows,
// which only a kind's own model (the quotation market's) reacts to.
// `MarketsPlayRulesViewModel<Item>` is one kind's, over the header use case
// and the kind's sections use case.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Scenes/Markets/Play/Rules/MarketsPlayRulesCellType.hpp"
#include "Core/Scenes/Markets/Play/Rules/MarketsPlayRulesUseCases.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/Forward.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace drovo {

class CORE_EXPORT MarketsPlayRulesViewModelInput {
public:
    virtual ~MarketsPlayRulesViewModelInput() = default;
    virtual rx::PublishRelay<MarketsPlayRulesCellType> selectedCell() const = 0;
};

class CORE_EXPORT MarketsPlayRulesViewModelOutput {
public:
    virtual ~MarketsPlayRulesViewModelOutput() = default;
    virtual std::optional<std::string> analyticsIdentifier() const = 0;
    virtual rx::Driver<std::vector<MarketsPlayRulesSection>> dataSource() const = 0;
    virtual MarketsPlayRulesHeaderViewModel headerViewModel() const = 0;
};

class CORE_EXPORT MarketsPlayRulesViewModelBase : public MarketsPlayRulesViewModelInput, public MarketsPlayRulesViewModelOutput {
public:
    MarketsPlayRulesViewModelBase(std::optional<std::string> analyticsIdentifier, std::vector<MarketsPlayRulesSection> sections,
                                  MarketsPlayRulesHeaderViewModel header);
    rx::PublishRelay<MarketsPlayRulesCellType> selectedCell() const override { return selectedCell_; }
    std::optional<std::string> analyticsIdentifier() const override { return analyticsIdentifier_; }
    rx::Driver<std::vector<MarketsPlayRulesSection>> dataSource() const override;
    MarketsPlayRulesHeaderViewModel headerViewModel() const override { return header_; }

private:
    rx::PublishRelay<MarketsPlayRulesCellType> selectedCell_;
    std::optional<std::string> analyticsIdentifier_;
    std::vector<MarketsPlayRulesSection> sections_;
    MarketsPlayRulesHeaderViewModel header_;
};

template <class Item>
class MarketsPlayRulesViewModel : public MarketsPlayRulesViewModelBase {
public:
    MarketsPlayRulesViewModel(const Item& item, std::shared_ptr<MarketsPlayRulesGetHeaderUseCase> headerUseCase,
                              std::shared_ptr<MarketsPlayRulesGetSectionsUseCase<Item>> sectionUseCase)
        : MarketsPlayRulesViewModelBase(marketsPlayRulesAnalyticsName(item.type), sectionUseCase->sections(item),
                                        headerUseCase->header(item)) {}
};

} // namespace drovo
