#pragma once
// The postponed Serie A matches of a league day, ticked for the default
// grade. A match is known here by its first club; the screen works on its
// own set and hands the ticked matches to the day on assign.
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "CoreExport.hpp"
#include "Platform/Rx/Forward.hpp"

namespace ui {
template <class Route>
class StrongRouter;
} // namespace ui

namespace drovo {

struct CalculationDefaultGradeCellViewModel;
struct CalculationRoute;
class CalculationDetailDataModel;

// The toggle of a tapped match in the selection.
CORE_EXPORT std::set<std::int64_t> calculationToggledSelection(std::set<std::int64_t> selection, std::int64_t identifier);

class CORE_EXPORT CalculationDefaultGradeViewModelInput {
public:
    virtual ~CalculationDefaultGradeViewModelInput() = default;
    virtual rx::PublishRelay<rx::Void> assignButtonTapped() const = 0;
    virtual rx::PublishRelay<rx::Void> cancelbuttonTapped() const = 0;
    virtual rx::PublishRelay<std::int64_t> matchSelected() const = 0;
};

class CORE_EXPORT CalculationDefaultGradeViewModelOutput {
public:
    virtual ~CalculationDefaultGradeViewModelOutput() = default;
    virtual rx::Observable<std::vector<CalculationDefaultGradeCellViewModel>> dataSource() const = 0;
    virtual std::string title() const = 0;
};

class CORE_EXPORT CalculationDefaultGradeViewModel : public CalculationDefaultGradeViewModelInput,
                                                     public CalculationDefaultGradeViewModelOutput {
public:
    CalculationDefaultGradeViewModel(std::shared_ptr<CalculationDetailDataModel> model,
                                     ui::StrongRouter<CalculationRoute> router);
    ~CalculationDefaultGradeViewModel() override;

    rx::PublishRelay<rx::Void> assignButtonTapped() const override;
    rx::PublishRelay<rx::Void> cancelbuttonTapped() const override;
    rx::PublishRelay<std::int64_t> matchSelected() const override;
    rx::Observable<std::vector<CalculationDefaultGradeCellViewModel>> dataSource() const override;
    std::string title() const override;
    rx::BehaviorRelay<std::set<std::int64_t>> selectedMatches() const;

    struct State;

private:
    std::shared_ptr<State> state_;
};

} // namespace drovo
