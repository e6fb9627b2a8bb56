/*
 * Keeps the popup's amount and sign as reactive state and turns apply into a new entry in the
 * caller's list. The entry passed in seeds the text and the sign; after that the amount is parsed
 * from the text relay, while the button alphas and the text colour follow the bonus flag. Apply
 * takes the latest amount that could be parsed, asks the router to dismiss and then publishes the
 * rebuilt list. The typing rule is a free function that works only on the text it is given.
 */
#include "Core/Scenes/Calculation/Bonus/CalculationAddBonusViewModel.hpp"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre.hpp"
#include "Core/Scenes/Calculation/CalculationRoute.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/Color.hpp"
#include "Platform/UI/Coordinator.hpp"

namespace drovo {

namespace {

// A whole text read as a C-locale double: digits and one point only.
std::optional<double> calculationAddBonusNumber(const std::string& text) {
    if (text.empty()) return std::nullopt;
    // from_chars alone would also take a minus sign, an exponent, "inf" or "nan", so other
    // characters are refused first.
    for (char c : text)
        if (!(c >= '0' && c <= '9') && c != '.') return std::nullopt;
    double value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must reach the end of the text: "1.2.3" stops at its second point and is refused,
    // while "5." reads as 5, so the point can be typed before the digit after it.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::string calculationAddBonusFormat(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

} // namespace

std::optional<std::string> calculationAmountChange(const std::string& text, ui::TextRange range, const std::string& replacement) {
    // Testing the location first keeps the subtraction from wrapping. In a text of 3 characters,
    // location 2 leaves room for a length of 1 at most.
    if (range.location > text.size() || range.length > text.size() - range.location) return std::nullopt;
    std::string changed = text;
    changed.replace(range.location, range.length, replacement == "," ? std::string(".") : replacement);
    if (changed.empty()) changed = "0";
    // After the field was emptied to "0", typing 5 gives "05", which becomes "5". "0.5" keeps its
    // zero because a point follows it.
    if (changed.size() >= 2 && changed[0] == '0' && changed[1] >= '0' && changed[1] <= '9') changed.erase(0, 1);
    const auto value = calculationAddBonusNumber(changed);
    if (!value || !std::isfinite(*value) || *value < 0) return std::nullopt;
    // Halves are exact in binary, so a plain comparison is enough: "2.5" leaves 0.5 and passes,
    // "2.2" leaves about 0.2 and is refused.
    const double fraction = *value - std::floor(*value);
    if (fraction != 0 && fraction != 0.5) return std::nullopt;
    return changed;
}

// A bonus of 0 and a malus of 2 start the popup with the text "2" and isBonus false. A net of zero
// starts as a bonus.
struct CalculationAddBonusViewModel::State {
    State(const BonusMalus& model, rx::BehaviorRelay<std::vector<BonusMalus>> bonuses, ui::StrongRouter<CalculationRoute> router)
        : model(model),
          bonuses(std::move(bonuses)),
          router(std::move(router)),
          bonusText(calculationAddBonusFormat(std::fabs(model.bonus - model.malus))),
          isBonus(model.bonus - model.malus >= 0) {}
    BonusMalus model;
    rx::BehaviorRelay<std::vector<BonusMalus>> bonuses;
    ui::StrongRouter<CalculationRoute> router;
    std::string teamName;
    rx::PublishRelay<rx::Void> apply;
    rx::BehaviorRelay<std::optional<std::string>> bonusText;
    rx::BehaviorRelay<bool> isBonus;
    rx::DisposeBag disposeBag;
};

CalculationAddBonusViewModel::CalculationAddBonusViewModel(const BonusMalus& model,
                                                           rx::BehaviorRelay<std::vector<BonusMalus>> bonuses,
                                                           ui::StrongRouter<CalculationRoute> router)
    : state_(std::make_shared<State>(model, std::move(bonuses), std::move(router))) {
    auto team = RLM_Fantasquadre::find(model.teamIdentifier);
    state_->teamName = team ? team->nome() : "-";
    // The subscription lives in the state's own bag, so a strong capture would keep the state
    // alive through itself.
    std::weak_ptr<State> weak = state_;
    // unwrap drops texts that do not parse, so apply sends the last amount that did.
    state_->apply.asObservable()
        .withLatestFrom(bonus().unwrap())
        .subscribe([weak](const double& amount) {
            auto state = weak.lock();
            if (!state) return;
            // Just one side gets the amount and the other stays 0. An amount of 0 still makes an
            // entry, which the bonus screen drops when it assigns.
            BonusMalus entry{state->model.teamIdentifier, state->model.module, 0, 0};
            (state->isBonus.value() ? entry.bonus : entry.malus) = amount;
            auto list = state->bonuses.value();
            // Removing the team's earlier entries before adding the new one leaves a single entry
            // per edited team, now last in the list.
            std::erase_if(list, [&](const BonusMalus& other) { return other.teamIdentifier == entry.teamIdentifier; });
            list.push_back(entry);
            auto target = state->bonuses;
            state->router.trigger(CalculationRoute::dismiss());
            target.accept(list);
        })
        .disposed(state_->disposeBag);
}

CalculationAddBonusViewModel::~CalculationAddBonusViewModel() = default;

rx::PublishRelay<rx::Void> CalculationAddBonusViewModel::applyButtonTapped() const { return state_->apply; }
rx::BehaviorRelay<std::optional<std::string>> CalculationAddBonusViewModel::bonusText() const { return state_->bonusText; }
rx::BehaviorRelay<bool> CalculationAddBonusViewModel::isBonus() const { return state_->isBonus; }

rx::Observable<std::optional<double>> CalculationAddBonusViewModel::bonus() const {
    return state_->bonusText.asObservable().unwrap().map([](const std::string& text) { return calculationAddBonusNumber(text); });
}
rx::Observable<double> CalculationAddBonusViewModel::negativeButtonAlpha() const {
    return state_->isBonus.asObservable().map([](const bool& bonus) { return bonus ? 0.5 : 1.0; });
}
rx::Observable<double> CalculationAddBonusViewModel::positiveButtonAlpha() const {
    return state_->isBonus.asObservable().map([](const bool& bonus) { return bonus ? 1.0 : 0.5; });
}
rx::Observable<std::string> CalculationAddBonusViewModel::teamName() const {
    return rx::Observable<std::string>::just(state_->teamName);
}
rx::Observable<ui::Color> CalculationAddBonusViewModel::textColor() const {
    return state_->isBonus.asObservable().map([](const bool& bonus) {
        return bonus ? ui::Color(133 / 255.0, 217 / 255.0, 65 / 255.0) : ui::Color(245 / 255.0, 83 / 255.0, 83 / 255.0);
    });
}

} // namespace drovo
