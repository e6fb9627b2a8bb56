#pragma once
// The first screen of the calculation: the league days of one competition,
// those not calculated first, each with its Serie A day. The competition
// chosen here lasts as long as the screen; the league context is untouched.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Core/Scenes/Calculation/CalculationCellViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/Forward.hpp"
#include "Platform/UI/SectionModel.hpp"

namespace ui {
class View;
template <class Route>
class StrongRouter;
} // namespace ui

namespace drovo {

struct CalculationRoute;
class CalculusDay;

// The section's title and its rows.
using CalculationSection = ui::SectionModel<std::string, CalculationCellViewModel>;
using CalculationEmptyState = std::pair<bool, std::optional<std::string>>;

class CORE_EXPORT CalculationViewModelInput {
public:
    virtual ~CalculationViewModelInput() = default;
    virtual rx::PublishRelay<std::shared_ptr<ui::View>> competitionsTabTapped() const = 0;
    virtual rx::PublishRelay<std::int64_t> dayTapped() const = 0;
    // Asks the days of the competition again after a failure.
    virtual rx::PublishRelay<rx::Void> retryTapped() const = 0;
};

class CORE_EXPORT CalculationViewModelOutput {
public:
    virtual ~CalculationViewModelOutput() = default;
    virtual rx::Observable<std::optional<std::string>> competitionName() const = 0;
    virtual rx::BehaviorRelay<CalculationEmptyState> emptyViewVisible() const = 0;
    virtual rx::Observable<std::vector<CalculationSection>> sections() const = 0;
    // True while the latest request of the days failed (the empty view then
    // tells the failure and offers the retry).
    virtual rx::BehaviorRelay<bool> loadFailed() const = 0;
};

class CORE_EXPORT CalculationViewModel : public CalculationViewModelInput, public CalculationViewModelOutput {
public:
    explicit CalculationViewModel(ui::StrongRouter<CalculationRoute> router);
    ~CalculationViewModel() override;

    rx::PublishRelay<std::shared_ptr<ui::View>> competitionsTabTapped() const override;
    rx::PublishRelay<std::int64_t> dayTapped() const override;
    rx::PublishRelay<rx::Void> retryTapped() const override;
    rx::Observable<std::optional<std::string>> competitionName() const override;
    rx::BehaviorRelay<bool> loadFailed() const override;
    rx::BehaviorRelay<CalculationEmptyState> emptyViewVisible() const override;
    rx::Observable<std::vector<CalculationSection>> sections() const override;
    // The latest days received (none before the first answer).
    std::vector<std::shared_ptr<CalculusDay>> days() const;
    rx::BehaviorSubject<std::int64_t> currentCompetitionId() const;

    // Not calculated first, then calculated; each by league day, latest first.
    static std::vector<CalculationSection> makeSections(const std::vector<std::shared_ptr<CalculusDay>>& days);
    static CalculationCellViewModel makeRow(const CalculusDay& day);

    struct State;

private:
    std::shared_ptr<State> state_;
};

} // namespace drovo
