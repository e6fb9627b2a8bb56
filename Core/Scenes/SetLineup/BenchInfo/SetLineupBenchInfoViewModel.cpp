/*
 * Turns a bench's rules into ready display texts and coloured role entries. The constructor does
 * all the work and stores the results, and each accessor wraps its stored value in a one-value
 * stream. A later change to the bench or the league therefore does not reach an existing instance;
 * a new one has to be built.
 */
#include "Core/Scenes/SetLineup/BenchInfo/SetLineupBenchInfoViewModel.hpp"

#include <algorithm>
#include <numeric>

#include "Core/Manager/LeagueInfo/LeagueInfo.hpp"
#include "Core/Scenes/SetLineup/Model/SetLineupBenchModel.hpp"
#include "Platform/Rx/Observable.hpp"

namespace drovo {

namespace {

const char* const benchInfoAtLeast = "\u2265";

// The bounds check comes first, so a short list is harmless: with three numbers, index 3 gives
// "-".
std::string benchInfoCount(const std::vector<std::int64_t>& numbers, std::size_t index) {
    if (index >= numbers.size() || numbers[index] <= 0) return "-";
    return std::to_string(numbers[index]);
}

ui::Color benchInfoColor(PlayerRole role) {
    switch (role) {
    case PlayerRole::P: return {248 / 255.0, 171 / 255.0, 17 / 255.0};
    case PlayerRole::D: {
        auto green = ui::Color::named("greenAppleTwo");
        return {green.light(), green.light(), green.name()};
    }
    case PlayerRole::C: return {17 / 255.0, 105 / 255.0, 247 / 255.0};
    case PlayerRole::A: return {242 / 255.0, 26 / 255.0, 60 / 255.0};
    default: return ui::Color::clear();
    }
}

} // namespace

SetLineupBenchInfoViewModel::SetLineupBenchInfoViewModel(const SetLineupBenchModel& bench) {
    const auto& numbers = bench.rolesNumber();
    // An explicit minimum wins over the per-role numbers. With a minimum of 0 and numbers 1, 2, 2,
    // 2 the text is "≥7"; with all numbers 0 it is "-".
    if (bench.minPlayers() >= 1) {
        total_ = std::to_string(bench.minPlayers());
    } else if (std::any_of(numbers.begin(), numbers.end(), [](std::int64_t n) { return n > 0; })) {
        total_ = benchInfoAtLeast + std::to_string(std::accumulate(numbers.begin(), numbers.end(), std::int64_t{0}));
    } else {
        total_ = "-";
    }
    // The game mode replaces only the per-role texts; the total above follows the same rule in
    // both modes.
    if (LeagueInfo::shared().leagueType() == LeagueType::velandra) {
        gkCount_ = std::string(benchInfoAtLeast) + "1";
        defendersCount_ = midfieldersCount_ = attackersCount_ = "-";
    } else {
        gkCount_ = benchInfoCount(numbers, 0);
        defendersCount_ = benchInfoCount(numbers, 1);
        midfieldersCount_ = benchInfoCount(numbers, 2);
        attackersCount_ = benchInfoCount(numbers, 3);
    }
    // Order and repeats are kept: a sequence P, D, D gives three chips, and an empty one gives no
    // chips and a free order.
    freeOrder_ = bench.sequenceOrder().empty();
    for (PlayerRole role : bench.sequenceOrder()) benchOrder_.push_back({benchInfoColor(role), toRaw(role)});
}

rx::Observable<std::string> SetLineupBenchInfoViewModel::total() const { return rx::Observable<std::string>::just(total_); }
rx::Observable<std::string> SetLineupBenchInfoViewModel::gkCount() const { return rx::Observable<std::string>::just(gkCount_); }
rx::Observable<std::string> SetLineupBenchInfoViewModel::defendersCount() const {
    return rx::Observable<std::string>::just(defendersCount_);
}
rx::Observable<std::string> SetLineupBenchInfoViewModel::midfieldersCount() const {
    return rx::Observable<std::string>::just(midfieldersCount_);
}
rx::Observable<std::string> SetLineupBenchInfoViewModel::attackersCount() const {
    return rx::Observable<std::string>::just(attackersCount_);
}
rx::Observable<std::vector<SetLineupBenchInfoCellViewModel>> SetLineupBenchInfoViewModel::benchOrder() const {
    return rx::Observable<std::vector<SetLineupBenchInfoCellViewModel>>::just(benchOrder_);
}
rx::Observable<bool> SetLineupBenchInfoViewModel::freeOrder() const { return rx::Observable<bool>::just(freeOrder_); }

} // namespace drovo
