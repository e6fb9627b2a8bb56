#pragma once
// The popup that sets one team's extra for the day being prepared: a
// non-negative amount in steps of one half, and whether it is a bonus or a
// malus. Apply replaces the team's entry in the bonus screen's list.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CoreExport.hpp"
#include "Platform/Rx/Forward.hpp"
#include "Platform/UI/TextField.hpp"

namespace ui {
class Color;
template <class Route>
class StrongRouter;
} // namespace ui

namespace drovo {

struct BonusMalus;
struct CalculationRoute;

// The amount field's typing rule. None: the keystroke is ignored; a text:
// the field shows it (the typed change itself is never applied). The whole
// new text must be a finite, non-negative C-locale number with fraction 0
// or 0.5; "," alone is ".", empty becomes "0", a leading "0" before a digit
// goes. A range outside the text is refused.
CORE_EXPORT std::optional<std::string> calculationAmountChange(const std::string& text, ui::TextRange range,
                                                               const std::string& replacement);

class CORE_EXPORT CalculationAddBonusViewModelInput {
public:
    virtual ~CalculationAddBonusViewModelInput() = default;
    virtual rx::PublishRelay<rx::Void> applyButtonTapped() const = 0;
    virtual rx::Observable<std::optional<double>> bonus() const = 0;
    virtual rx::BehaviorRelay<std::optional<std::string>> bonusText() const = 0;
    virtual rx::BehaviorRelay<bool> isBonus() const = 0;
};

class CORE_EXPORT CalculationAddBonusViewModelOutput {
public:
    virtual ~CalculationAddBonusViewModelOutput() = default;
    virtual rx::Observable<double> negativeButtonAlpha() const = 0;
    virtual rx::Observable<double> positiveButtonAlpha() const = 0;
    virtual rx::Observable<std::string> teamName() const = 0;
    virtual rx::Observable<ui::Color> textColor() const = 0;
};

class CORE_EXPORT CalculationAddBonusViewModel : public CalculationAddBonusViewModelInput,
                                                 public CalculationAddBonusViewModelOutput {
public:
    CalculationAddBonusViewModel(const BonusMalus& model, rx::BehaviorRelay<std::vector<BonusMalus>> bonuses,
                                 ui::StrongRouter<CalculationRoute> router);
    ~CalculationAddBonusViewModel() override;

    rx::PublishRelay<rx::Void> applyButtonTapped() const override;
    rx::Observable<std::optional<double>> bonus() const override;
    rx::BehaviorRelay<std::optional<std::string>> bonusText() const override;
    rx::BehaviorRelay<bool> isBonus() const override;
    rx::Observable<double> negativeButtonAlpha() const override;
    rx::Observable<double> positiveButtonAlpha() const override;
    rx::Observable<std::string> teamName() const override;
    rx::Observable<ui::Color> textColor() const override;

    struct State;

private:
    std::shared_ptr<State> state_;
};

} // namespace drovo
