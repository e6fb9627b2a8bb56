/*
 * Keeps a league day's wait running as a chain of delayed main-queue steps and publishes the day's
 * state through relays. A data model's update sets the flags on the shared day, starts or stops
 * its countdown, then emits the same day object again. The countdown afterwards advances on the
 * day itself, without going through the relay.
 */
#include "Core/Scenes/Calculation/Model/CalculationModels.hpp"

#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Foundation/StringCharacters.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"

namespace drovo {

namespace {

// The first three characters of a club's name as a person counts them, upper-cased.
std::string calculationModelsShortName(const std::string& name) {
    std::string prefix;
    std::string_view rest = name;
    for (int i = 0; i < 3 && !rest.empty(); ++i) {
        // A character can take several bytes, so the prefix advances by its byte size; a name with
        // fewer than three characters is used whole.
        const auto character = fnd::firstCharacter(rest);
        if (character.empty()) break;
        prefix += character;
        rest.remove_prefix(character.size());
    }
    return fnd::uppercased(prefix);
}

} // namespace

std::string CalculusDayResentMatch::matchText() const {
    return calculationModelsShortName(firstTeamName) + " - " + calculationModelsShortName(secondTeamName);
}

CalculusDay::CalculusDay(std::int64_t leagueDayIndex, std::int64_t seriesDayIndex, bool isCalculated,
                         std::optional<std::vector<CalculusDayResentMatch>> resentMatchs)
    : leagueDayIndex(leagueDayIndex),
      seriesDayIndex(seriesDayIndex),
      isCalculated(isCalculated),
      resentMatchs(std::move(resentMatchs)) {}

void CalculusDay::setElapsedTime(double seconds) {
    elapsedTime_ = seconds;
    ++generation_;
    elapsedTimeDidChange();
}

void CalculusDay::incrementElapsedTime() { setElapsedTime(elapsedTime_ + waitStep); }

void CalculusDay::elapsedTimeDidChange() {
    // The comparison is strict: from 0.5, ten half-second steps reach 5.5, so the wait lasts about
    // 5 s. The flag and time are reset before the completion runs, so it sees an idle day and may
    // start a new wait.
    if (elapsedTime_ > waitLimit) {
        shouldWaitToRecalc = false;
        setElapsedTime(0);
        if (elapsingCompletion) elapsingCompletion();
        return;
    }
    if (elapsedTime_ == 0) return;
    const auto generation = generation_;
    // shared_from_this requires the day to be owned by a shared_ptr. If a step is queued under
    // generation 3 and another assignment makes it 4, that step does nothing when it fires.
    dispatch::Queue::main()->asyncAfter(waitStep, [self = shared_from_this(), generation] {
        if (self->generation_ == generation) self->incrementElapsedTime();
    });
}

struct CalculationDetailDataModel::Relays {
    explicit Relays(std::shared_ptr<CalculusDay> day) : day(std::move(day)) {}
    rx::BehaviorRelay<std::shared_ptr<CalculusDay>> day;
    rx::BehaviorRelay<std::vector<BonusMalus>> bonuses{{}};
    rx::BehaviorRelay<std::vector<CalculusDayResentMatch>> matches{{}};
};

// Without a day, competitionDay is 0 and the relay starts with null.
CalculationDetailDataModel::CalculationDetailDataModel(std::int64_t competitionId, std::shared_ptr<CalculusDay> day)
    : competitionId(competitionId),
      competitionDay(day ? day->leagueDayIndex : 0),
      calculationDay(day),
      relays_(std::make_shared<Relays>(day)) {}

CalculationDetailDataModel::~CalculationDetailDataModel() = default;

rx::BehaviorRelay<std::shared_ptr<CalculusDay>> CalculationDetailDataModel::calculationDayRelay() const { return relays_->day; }
rx::BehaviorRelay<std::vector<BonusMalus>> CalculationDetailDataModel::assignedBonuses() const { return relays_->bonuses; }
rx::BehaviorRelay<std::vector<CalculusDayResentMatch>> CalculationDetailDataModel::selectedDefaultGradeMatches() const {
    return relays_->matches;
}

void CalculationDetailDataModel::update(bool isCalculated, bool shouldWaitToRecalc) {
    if (!calculationDay) return;
    calculationDay->isCalculated = isCalculated;
    calculationDay->shouldWaitToRecalc = shouldWaitToRecalc;
    // Passing 0 also invalidates a pending step, so stopping early does not run
    // elapsingCompletion.
    calculationDay->setElapsedTime(shouldWaitToRecalc ? CalculusDay::waitStep : 0);
    relays_->day.accept(calculationDay);
}

} // namespace drovo
