#pragma once
// The teams of a league day with the module each fielded and the extra set
// for it. The screen edits a copy of the day's extras and writes it back on
// assign; the add-bonus popup writes the copy directly.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "CoreExport.hpp"
#include "Platform/Rx/Forward.hpp"

namespace ui {
template <class Route>
class StrongRouter;
} // namespace ui

namespace drovo {

struct BonusMalus;
struct CalculationBonusCellViewModel;
struct CalculationRoute;
class CalculationDetailDataModel;

class CORE_EXPORT CalculationBonusViewModelInput {
public:
    virtual ~CalculationBonusViewModelInput() = default;
    virtual rx::PublishRelay<rx::Void> assignButtonTapped() const = 0;
    virtual rx::PublishRelay<rx::Void> cancelbuttonTapped() const = 0;
    virtual rx::PublishRelay<std::int64_t> editBonusTapped() const = 0;
};

class CORE_EXPORT CalculationBonusViewModelOutput {
public:
    virtual ~CalculationBonusViewModelOutput() = default;
    virtual rx::Observable<std::vector<CalculationBonusCellViewModel>> dataSource() const = 0;
    virtual rx::BehaviorRelay<std::pair<bool, std::optional<std::string>>> emptyViewVisible() const = 0;
    virtual std::string title() const = 0;
};

class CORE_EXPORT CalculationBonusViewModel : public CalculationBonusViewModelInput, public CalculationBonusViewModelOutput {
public:
    // Starts the modules request at once.
    CalculationBonusViewModel(std::shared_ptr<CalculationDetailDataModel> model, ui::StrongRouter<CalculationRoute> router);
    ~CalculationBonusViewModel() override;

    rx::PublishRelay<rx::Void> assignButtonTapped() const override;
    rx::PublishRelay<rx::Void> cancelbuttonTapped() const override;
    rx::PublishRelay<std::int64_t> editBonusTapped() const override;
    rx::Observable<std::vector<CalculationBonusCellViewModel>> dataSource() const override;
    rx::BehaviorRelay<std::pair<bool, std::optional<std::string>>> emptyViewVisible() const override;
    std::string title() const override;
    // The list being edited.
    rx::BehaviorRelay<std::vector<BonusMalus>> bonusMalus() const;

    // Each module entry with the bonus and malus of the first entry of its team in the list.
    static std::vector<BonusMalus> merge(const std::vector<BonusMalus>& modules, const std::vector<BonusMalus>& edited);

    struct State;

private:
    std::shared_ptr<State> state_;
};

} // namespace drovo
