#pragma once
// The model of the standings legend: the current competition's ranking
// criteria in their order, one row each.
#include <string>
#include <vector>

#include "Core/Scenes/Ranking/RankingLegendCellViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/Forward.hpp"

namespace drovo {

class CORE_EXPORT RankingLegendViewModelInput {
public:
    virtual ~RankingLegendViewModelInput() = default;
};

class CORE_EXPORT RankingLegendViewModelOutput {
public:
    virtual ~RankingLegendViewModelOutput() = default;
    // One list, then completion.
    virtual rx::Observable<std::vector<RankingLegendCellViewModel>> criteria() const = 0;
};

class CORE_EXPORT RankingLegendViewModel : public RankingLegendViewModelInput, public RankingLegendViewModelOutput {
public:
    // Reads the current competition's stored criteria once.
    RankingLegendViewModel();
    rx::Observable<std::vector<RankingLegendCellViewModel>> criteria() const override;

    // The rows of a criteria text: comma-separated decimal codes; empty
    // pieces and pieces that are no integer are skipped, an unknown code
    // reads as the points criterion; the partial column on the first three.
    static std::vector<RankingLegendCellViewModel> cellViewModels(const std::string& criteria);

private:
    std::vector<RankingLegendCellViewModel> rows_;
};

} // namespace drovo
