#pragma once
// One league day: its state (calculated, or waiting after a cancellation),
// the extras and default grades chosen for it, and the button that
// calculates it or cancels its calculation.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Helper/TaggedCases.hpp"
#include "Core/Scenes/Calculation/Bonus/CalculationBonusCell.hpp"
#include "Core/Scenes/Calculation/Bonus/CalculationBonusCellViewModel.hpp"
#include "Core/Scenes/Calculation/DefaultGrade/CalculationDefaultGradeCell.hpp"
#include "Core/Scenes/Calculation/DefaultGrade/CalculationDefaultGradeCellViewModel.hpp"
#include "Core/Scenes/Calculation/Detail/CalculationDetailSectionHeaderViewModel.hpp"
#include "Core/Scenes/Calculation/Detail/CalculationDetailSectionType.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Result.hpp"
#include "Platform/Rx/Forward.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/Color.hpp"

namespace ui {
template <class Route>
class StrongRouter;
} // namespace ui

namespace drovo {

struct CalculationRoute;
class CalculationDetailDataModel;
struct CalculusDayRecord;

// Whether the day of that league-day number is calculated; none when the list lacks it.
CORE_EXPORT std::optional<bool> calculationDayIsCalculated(const std::vector<CalculusDayRecord>& days, std::int64_t leagueDay);

struct CORE_EXPORT CalculationDetailButtonModel {
    std::string title;
    ui::Color color;
    double alpha = 1;
    bool isEnabled = true;
    bool operator==(const CalculationDetailButtonModel&) const = default;
};

enum class CalculationDetailWarningState { hiddden, calculated, waiting };
// "calculation_warning.<case>"; none for `hiddden`.
CORE_EXPORT std::optional<std::string> calculationDetailWarningText(CalculationDetailWarningState state);

CORE_EXPORT std::string calculationDetailSectionTitle(CalculationDetailSectionType type);
CORE_EXPORT std::string calculationDetailSectionSubtitle(CalculationDetailSectionType type);

// A row: one team's extra, or one postponed match. Known by "bonus_<team>"
// or "default_grade_<first club>"; rows with the same identity are equal.
struct CORE_EXPORT CalculationDetailCellType : TaggedCases<CalculationDetailCellType> {
    enum class Kind { bonus, defaultGrade };
    Kind kind = Kind::bonus;
    std::optional<CalculationBonusCellViewModel> bonusViewModel;
    std::optional<CalculationDefaultGradeCellViewModel> defaultGradeViewModel;

    static CalculationDetailCellType bonus(CalculationBonusCellViewModel viewModel);
    static CalculationDetailCellType defaultGrade(CalculationDefaultGradeCellViewModel viewModel);

    std::string identity() const;
    bool operator==(const CalculationDetailCellType& other) const { return identity() == other.identity(); }

    // Which member each kind's value goes in.
    using Cases = TaggedCaseList<TaggedCase<Kind::bonus, &CalculationDetailCellType::bonusViewModel>,
                                 TaggedCase<Kind::defaultGrade, &CalculationDetailCellType::defaultGradeViewModel>>;
};

struct CORE_EXPORT CalculationDetailSection {
    using ItemType = CalculationDetailCellType;
    CalculationDetailSectionHeaderViewModel header;
    std::vector<CalculationDetailCellType> items;
    // 0 for the extras, 1 for the default grades.
    int identity() const { return header.type == CalculationDetailSectionType::bonus ? 0 : 1; }
    bool operator==(const CalculationDetailSection& other) const {
        return identity() == other.identity() && items == other.items;
    }
};

class CORE_EXPORT CalculationDetailViewModelInput {
public:
    virtual ~CalculationDetailViewModelInput() = default;
    virtual rx::PublishRelay<rx::Void> buttonTapped() const = 0;
    virtual rx::PublishRelay<std::int64_t> cancelBonusTapped() const = 0;
    virtual rx::PublishRelay<std::int64_t> cancelDefaultGradeTapped() const = 0;
    virtual rx::PublishRelay<CalculationDetailSectionType> sectionTapped() const = 0;
};

class CORE_EXPORT CalculationDetailViewModelOutput {
public:
    virtual ~CalculationDetailViewModelOutput() = default;
    virtual rx::Observable<CalculationDetailButtonModel> buttonModel() const = 0;
    virtual rx::Observable<double> ringPercentage() const = 0;
    virtual rx::Observable<std::vector<CalculationDetailSection>> sections() const = 0;
    virtual std::string title() const = 0;
    virtual rx::Observable<CalculationDetailWarningState> warningViewState() const = 0;
};

class CORE_EXPORT CalculationDetailViewModel : public CalculationDetailViewModelInput, public CalculationDetailViewModelOutput {
public:
    CalculationDetailViewModel(std::shared_ptr<CalculationDetailDataModel> model, ui::StrongRouter<CalculationRoute> router);
    ~CalculationDetailViewModel() override;

    rx::PublishRelay<rx::Void> buttonTapped() const override;
    rx::PublishRelay<std::int64_t> cancelBonusTapped() const override;
    rx::PublishRelay<std::int64_t> cancelDefaultGradeTapped() const override;
    rx::PublishRelay<CalculationDetailSectionType> sectionTapped() const override;
    rx::Observable<CalculationDetailButtonModel> buttonModel() const override;
    rx::Observable<double> ringPercentage() const override;
    rx::Observable<std::vector<CalculationDetailSection>> sections() const override;
    std::string title() const override;
    rx::Observable<CalculationDetailWarningState> warningViewState() const override;

    // Sends the calculation with the day's choices.
    void calculate();
    // Asks for confirmation; accepted, the cancellation is sent.
    void confirmCancel();
    void sendCancelRequest();

    // Every 50 ms on the main scheduler: 0.05, 0.10, ... 5.00, then it ends.
    static rx::Observable<double> recalculationTicker();
    // Whether the server lists the league day as calculated (its days read
    // again); a failure when it does not list the day.
    static rx::Observable<fnd::Result<bool>> isCalculatedOnServer(std::int64_t competitionId, std::int64_t leagueDay);

    struct State;

private:
    std::shared_ptr<State> state_;
};

} // namespace drovo
