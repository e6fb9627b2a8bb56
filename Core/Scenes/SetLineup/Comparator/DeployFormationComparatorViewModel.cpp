/*
 * Turns two picked players into the streams that feed a comparison screen. A tap on a side opens a
 * chooser holding the roster; the chooser's model filters the pick and returns it through
 * didSelectPlayer, which feeds that side's relay. Both sides are combined into one pair, from
 * which the name, bar, colour, warning and statistics rows are derived, so one pick updates them
 * all. Each side starts empty, so the pair has a value before any pick. setReferenceController
 * must have been given a live controller before a tap can present the chooser.
 */
#include "Core/Scenes/SetLineup/Comparator/DeployFormationComparatorViewModel.hpp"
#include "Core/Scenes/SetLineup/Editor/SetLineupChooserBar.hpp"

#include <cctype>
#include <charconv>
#include <cmath>
#include <numeric>

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Manager/LeagueInfo/LeagueInfo.hpp"
#include "Core/Manager/Logger.hpp"
#include "Core/Persistence/RealmManager.hpp"
#include "Core/Persistence/Schemas/App/RLM_Timer.hpp"
#include "Core/Persistence/Schemas/Players/RLM_Calciatori.hpp"
#include "Core/Persistence/Schemas/Players/RLM_CalciatoriStatisticheClassic.hpp"
#include "Core/Scenes/SetLineup/Comparator/DeployFormationComparatorChoosePlayerController.hpp"
#include "Core/Scenes/SetLineup/Comparator/DeployFormationComparatorChoosePlayerViewModel.hpp"
#include "Core/Scenes/SetLineup/Comparator/DeployFormationComparatorController.hpp"
#include "Core/Scenes/SetLineup/Comparator/DeployFormationComparatorPlayerViewModel.hpp"
#include "Core/Scenes/SetLineup/Comparator/DeployFormationComparatorStatsCellViewModel.hpp"
#include "Core/Scenes/Shared/Players/PlayerPictureURL.hpp"
#include "Platform/ObjectStore/NotificationToken.hpp"
#include "Platform/Rx/Combine.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/ViewController.hpp"

namespace drovo {

namespace {

using ComparatorSide = std::optional<FormationPlayer>;
using ComparatorPair = std::tuple<ComparatorSide, ComparatorSide>;

// Compares the whole role list, so the player must have exactly one role and it must be P or Por.
// An empty list, or a goalkeeper role next to another one, counts as not a goalkeeper.
bool comparatorIsGoalkeeper(const FormationPlayer& player) {
    return player.roles == std::vector<PlayerRole>{PlayerRole::P} || player.roles == std::vector<PlayerRole>{PlayerRole::Por};
}

// "%.0f" for a whole number, else the shortest form that reads back the same.
std::string comparatorAverage(double value) {
    // Equality with the floor marks a whole number: 6.0 is written as "6", while 6.25 fails the
    // test and becomes "6.25" below.
    if (value == std::floor(value)) {
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%.0f", value);
        return buffer;
    }
    char buffer[64];
    // to_chars writes no terminating zero, so the string has to be built from the returned end
    // pointer.
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::to_string(value);
}

// Every word with a capital first letter, the rest in lower case.
std::string comparatorCapitalised(const std::string& text) {
    std::string out = text;
    bool start = true;
    for (auto& c : out) {
        // The character functions are undefined for negative values other than EOF, and a plain
        // char may be negative for bytes beyond ASCII, hence the cast.
        const auto u = static_cast<unsigned char>(c);
        if (std::isspace(u)) {
            start = true;
            continue;
        }
        // Only white space starts a new word: "goals CONCEDED" becomes "Goals Conceded", but
        // "own-goal" becomes "Own-goal".
        c = static_cast<char>(start ? std::toupper(u) : std::tolower(u));
        start = false;
    }
    return out;
}

// Looks the timer up afresh on each call, so a caller that repeats the call after a change gets
// the current caption. Only a giornata of exactly 1 selects the old season text; a missing timer
// gives the ordinary one.
std::string comparatorStatisticsCaption() {
    auto timer = RLM_Timer::latest();
    return localizedString(timer && timer->giornata() == 1 ? "comparator.statistics_old_season" : "comparator.statistics");
}

} // namespace

// A player missing from RLM_Calciatori empties the whole result, whereas missing classic
// statistics only turn that player's counted cells into "n.d.". The order of the push_back calls
// is the order of the rows.
std::vector<DeployFormationComparatorStatsCellViewModel> DeployFormationComparatorStatsCellViewModel::rows(
    const std::optional<FormationPlayer>& left, const std::optional<FormationPlayer>& right) {
    std::vector<DeployFormationComparatorStatsCellViewModel> rows;
    if (!left || !right) return rows;
    auto realm = RealmManager::shared().realm();
    if (!realm) return rows;
    auto first = realm->object<RLM_Calciatori>(odb::PropertyValue(left->id));
    auto second = realm->object<RLM_Calciatori>(odb::PropertyValue(right->id));
    if (!first || !second) return rows;
    auto firstStats = realm->object<RLM_CalciatoriStatisticheClassic>(odb::PropertyValue(left->id));
    auto secondStats = realm->object<RLM_CalciatoriStatisticheClassic>(odb::PropertyValue(right->id));
    const bool velandra = LeagueInfo::shared().leagueType() == LeagueType::velandra;
    // Only the left player's stored roles say which rows the pair gets.
    const bool goalkeeper = sharesRole(first->roles(velandra), {PlayerRole::P});
    using Stats = std::shared_ptr<RLM_CalciatoriStatisticheClassic>;
    // Keeps "no statistics stored" apart from a real zero: a null object gives "n.d.", an empty
    // list of goals gives "0".
    auto counted = [](const Stats& stats, auto read) { return stats ? std::to_string(read(*stats)) : std::string("n.d."); };
    auto graded = [](const RLM_CalciatoriStatisticheClassic& s) {
        // The list is fetched once into a local so that begin and end belong to the same
        // container. Only values below 50 are counted: 6, 55 and 7 give 2.
        const auto votes = s.v.get();
        return static_cast<std::int64_t>(std::count_if(votes.begin(), votes.end(), [](double v) { return v < 50; }));
    };
    auto sum = [](const auto& list) {
        const auto values = list.get();
        // The 64-bit start value also sets the type of the running total; a plain 0 would add up
        // in int. An empty list sums to 0.
        return std::accumulate(values.begin(), values.end(), std::int64_t{0});
    };
    rows.push_back({localizedString("player_played_games_with_vote"), counted(firstStats, graded), counted(secondStats, graded)});
    // The two average rows need a timer with giornata 2 or more, otherwise they are left out
    // altogether. They read the player objects, not the classic statistics, so they show numbers
    // even where the counted rows say "n.d.".
    auto timer = RLM_Timer::latest(*realm);
    if (timer && timer->giornata() >= 2) {
        rows.push_back({localizedString("vote_average"), comparatorAverage(first->mv()), comparatorAverage(second->mv())});
        rows.push_back({localizedString("fantavote_average"), comparatorAverage(first->mfv()), comparatorAverage(second->mfv())});
    }
    // Both columns use the same kind of row. The lambdas capture sum by reference, which works
    // because they are called within this block and never stored.
    if (goalkeeper) {
        auto conceded = [&](const RLM_CalciatoriStatisticheClassic& s) { return sum(s.gols); };
        auto saved = [&](const RLM_CalciatoriStatisticheClassic& s) { return sum(s.rigp); };
        rows.push_back({comparatorCapitalised(localizedString("goals_conceded")), counted(firstStats, conceded),
                        counted(secondStats, conceded)});
        rows.push_back(
            {comparatorCapitalised(localizedString("penalties_saved")), counted(firstStats, saved), counted(secondStats, saved)});
    } else {
        auto goals = [&](const RLM_CalciatoriStatisticheClassic& s) { return sum(s.golf); };
        auto assists = [&](const RLM_CalciatoriStatisticheClassic& s) { return sum(s.ass); };
        rows.push_back({localizedString("goal"), counted(firstStats, goals), counted(secondStats, goals)});
        rows.push_back({localizedString("assist"), counted(firstStats, assists), counted(secondStats, assists)});
    }
    return rows;
}

// An empty side gives nullopt rather than a card, and the callers in this file replace that with a
// default-constructed card.
std::optional<DeployFormationComparatorPlayerViewModel> DeployFormationComparatorPlayerViewModel::make(
    const std::optional<FormationPlayer>& player) {
    if (!player) return std::nullopt;
    return DeployFormationComparatorPlayerViewModel{false, player->name, player->teamA + " v " + player->teamB,
                                                    playerPictureURL(*player)};
}

// State shared by the model's streams. The observables start as never() so that the struct can be
// built before make replaces them; the relays must exist first because those streams are derived
// from them.
struct DeployFormationComparatorViewModel::Impl {
    std::vector<FormationPlayer> players;
    rx::PublishRelay<ComparatorSide> leftPlayerSelected, rightPlayerSelected;
    rx::PublishRelay<rx::Void> leftPlayerViewSelected, rightPlayerViewSelected;
    rx::Observable<ComparatorSide> left = rx::Observable<ComparatorSide>::never(),
                                   right = rx::Observable<ComparatorSide>::never();
    rx::Observable<ComparatorPair> pair = rx::Observable<ComparatorPair>::never();
    rx::Observable<int> range = rx::Observable<int>::never();
    // Weak, so the model does not keep the screen that shows it alive.
    std::weak_ptr<ui::ViewController> referenceController;
    rx::DisposeBag disposeBag;
};

DeployFormationComparatorViewModel::DeployFormationComparatorViewModel(std::shared_ptr<Impl> impl) : impl_(std::move(impl)) {}

// Wires everything before the model is handed out. combineLatest emits only once both sources have
// a value, so without the empty startWith values the outputs would stay silent until both players
// were picked. The order matters: range is built from pair, and pair from left and right.
std::shared_ptr<DeployFormationComparatorViewModel> DeployFormationComparatorViewModel::make(
    std::vector<FormationPlayer> players) {
    auto impl = std::make_shared<Impl>();
    impl->players = std::move(players);
    impl->left = impl->leftPlayerSelected.asObservable().startWith(ComparatorSide{}).share(1);
    impl->right = impl->rightPlayerSelected.asObservable().startWith(ComparatorSide{}).share(1);
    impl->pair = rx::combineLatest(impl->left, impl->right).share(1);
    impl->range = impl->pair.map([](const ComparatorPair& p) { return rangeValue(std::get<0>(p), std::get<1>(p)); }).share(1);
    // The constructor is private, which make_shared could not reach, so new is used here.
    std::shared_ptr<DeployFormationComparatorViewModel> model(new DeployFormationComparatorViewModel(impl));
    std::weak_ptr<DeployFormationComparatorViewModel> weak = model;
    // The subscription is stored in the bag inside impl. A strong capture of impl or of the model,
    // which owns impl, would form a cycle and neither would be freed.
    std::weak_ptr<Impl> weakImpl = impl;
    // Both tap streams are reduced to one flag, false for left and true for right, so a single
    // handler serves both sides.
    rx::merge(impl->leftPlayerViewSelected.asObservable().map([](const rx::Void&) { return false; }),
              impl->rightPlayerViewSelected.asObservable().map([](const rx::Void&) { return true; }))
        .subscribe([weak, weakImpl](bool isRight) {
            auto self = weak.lock();
            auto state = weakImpl.lock();
            auto presenter = state ? state->referenceController.lock() : nullptr;
            // A tap is dropped when the model has gone or when no presenting controller is set or
            // alive.
            if (!self || !presenter) return;
            // The chooser gets its own copy of the roster and only a weak link back, so an open
            // chooser does not prolong the comparator's life.
            auto chooserModel = std::make_shared<DeployFormationComparatorChoosePlayerViewModel>(
                state->players, isRight, std::weak_ptr<DeployFormationComparatorChoosePlayerViewModelDelegate>(self));
            auto chooser = DeployFormationComparatorChoosePlayerController::make(chooserModel);
            presenter->present(setLineupChooserNavigation(chooser), true);
        })
        .disposed(impl->disposeBag);
    return model;
}

DeployFormationComparatorViewModel::~DeployFormationComparatorViewModel() = default;

// The size of the difference picks a band and its sign picks the half, so mirrored results add up
// to 13. With 7.0 on the left and 6.25 on the right the difference is 0.75, which gives 8;
// swapped, it gives 5. Equal values give 7. The 1 returned for an empty side is also the result
// when the right leads by more than 4, so the number alone cannot tell the two apart.
int DeployFormationComparatorViewModel::rangeValue(const std::optional<FormationPlayer>& left,
                                                   const std::optional<FormationPlayer>& right) {
    if (!left || !right) return 1;
    const double d = left->compareValue - right->compareValue;
    const double a = std::fabs(d);
    const bool leftAhead = d >= 0;
    int value;
    // Upper limits are inclusive and tested from the smallest up; reordering the tests would let a
    // wide band swallow the narrow ones.
    if (a <= 0.4) value = leftAhead ? 7 : 6;
    else if (a <= 1) value = leftAhead ? 8 : 5;
    else if (a <= 1.5) value = leftAhead ? 9 : 4;
    else if (a <= 2.5) value = leftAhead ? 10 : 3;
    else if (a <= 4) value = leftAhead ? 11 : 2;
    else value = leftAhead ? 12 : 1;
    Logger::log("Bar Value: " + std::to_string(value), "DeployFormationComparatorViewModel");
    return value;
}

rx::PublishRelay<rx::Void> DeployFormationComparatorViewModel::leftPlayerViewSelected() const {
    return impl_->leftPlayerViewSelected;
}
rx::PublishRelay<rx::Void> DeployFormationComparatorViewModel::rightPlayerViewSelected() const {
    return impl_->rightPlayerViewSelected;
}

// The limit of 7 is where rangeValue switches halves: 7 to 12 give blue, 1 to 6 give red. An empty
// side yields 1 and therefore red. Moving the split in rangeValue means moving it here too.
rx::Observable<ui::Color> DeployFormationComparatorViewModel::bestPlayerColor() const {
    return impl_->range.map([](int value) {
        return value < 7 ? ui::Color(0xFF / 255.0, 0x55 / 255.0, 0x4D / 255.0)
                         : ui::Color(0x49 / 255.0, 0x9C / 255.0, 0xE3 / 255.0);
    });
}

rx::Observable<std::string> DeployFormationComparatorViewModel::bestPlayerName() const {
    return impl_->pair.map([](const ComparatorPair& p) -> std::string {
        const auto& [left, right] = p;
        if (!left || !right) return "";
        return left->compareValue > right->compareValue ? left->name : right->name;
    });
}

// The warning is hidden while a side is empty and when both players are goalkeepers or neither is.
// Once both sides are filled this is the exact opposite of hideStats, so just one of the two is
// shown.
rx::Observable<bool> DeployFormationComparatorViewModel::hideAlert() const {
    return impl_->pair.map([](const ComparatorPair& p) {
        const auto& [left, right] = p;
        if (!left || !right) return true;
        return comparatorIsGoalkeeper(*left) == comparatorIsGoalkeeper(*right);
    });
}

// Says only whether to hide the statistics; statsElements still computes rows for a mixed pair.
rx::Observable<bool> DeployFormationComparatorViewModel::hideStats() const {
    return impl_->pair.map([](const ComparatorPair& p) {
        const auto& [left, right] = p;
        if (!left || !right) return true;
        return comparatorIsGoalkeeper(*left) != comparatorIsGoalkeeper(*right);
    });
}

// value_or supplies the default card for an empty side, so subscribers receive a card in either
// case.
rx::Observable<DeployFormationComparatorPlayerViewModel> DeployFormationComparatorViewModel::leftPlayerViewModel() const {
    return impl_->left.map([](const ComparatorSide& p) {
        return DeployFormationComparatorPlayerViewModel::make(p).value_or(DeployFormationComparatorPlayerViewModel{});
    });
}

rx::Observable<int> DeployFormationComparatorViewModel::rangeValue() const { return impl_->range; }

rx::Observable<DeployFormationComparatorPlayerViewModel> DeployFormationComparatorViewModel::rightPlayerViewModel() const {
    return impl_->right.map([](const ComparatorSide& p) {
        return DeployFormationComparatorPlayerViewModel::make(p).value_or(DeployFormationComparatorPlayerViewModel{});
    });
}

// Whether a timer exists is decided when this method is called, not on subscription. Without one,
// the result is a single fixed caption.
rx::Observable<std::string> DeployFormationComparatorViewModel::statsDescription() const {
    auto timer = RLM_Timer::latest();
    if (!timer) return rx::Observable<std::string>::just(localizedString("comparator.statistics"));
    // Follows the stored timer while the comparator is open.
    return rx::Observable<std::string>::create([timer](const rx::Observer<std::string>& observer) {
        // Sent before observing starts, so a subscriber has a caption without waiting for the
        // timer to change.
        observer.onNext(comparatorStatisticsCaption());
        // The closure given to the disposable shares ownership of the token, which keeps it alive
        // for the length of the subscription and lets disposal end the observation.
        auto token = std::make_shared<odb::NotificationToken>();
        *token = timer->observe([observer](const odb::ObjectChange& change) {
            // A deleted timer sends nothing, so the last caption stays.
            if (change.kind == odb::ObjectChange::Kind::deleted) return;
            observer.onNext(comparatorStatisticsCaption());
        });
        return rx::Disposable::create([token] { token->invalidate(); });
    });
}

rx::Observable<std::vector<DeployFormationComparatorStatsCellViewModel>> DeployFormationComparatorViewModel::statsElements()
    const {
    return impl_->pair.map([](const ComparatorPair& p) {
        return DeployFormationComparatorStatsCellViewModel::rows(std::get<0>(p), std::get<1>(p));
    });
}

// Feeds only the chosen side; combineLatest pairs it with the other side's latest value. Picking
// the same player for both sides is accepted and gives a difference of 0, hence a bar of 7. A null
// chooser is allowed and just skips the dismissal.
void DeployFormationComparatorViewModel::didSelectPlayer(const FormationPlayer& player, bool isRight,
                                                         const std::shared_ptr<ui::ViewController>& chooser) {
    if (chooser) chooser->dismiss(true);
    (isRight ? impl_->rightPlayerSelected : impl_->leftPlayerSelected).accept(ComparatorSide(player));
}

std::shared_ptr<ui::ViewController> DeployFormationComparatorViewModel::referenceController() const {
    return impl_->referenceController.lock();
}
void DeployFormationComparatorViewModel::setReferenceController(const std::shared_ptr<ui::ViewController>& controller) {
    impl_->referenceController = controller;
}

// State of one chooser, which serves one side for its whole life.
struct DeployFormationComparatorChoosePlayerViewModel::Impl {
    std::vector<FormationPlayer> players;
    bool isRight = false;
    rx::PublishRelay<FormationPlayer> selectedPlayer;
    std::weak_ptr<ui::ViewController> referenceController;
    rx::DisposeBag disposeBag;
};

// Subscribes at once, so picks are handled as soon as the object exists. The subscription lives in
// the bag inside Impl, which is why it captures Impl weakly.
DeployFormationComparatorChoosePlayerViewModel::DeployFormationComparatorChoosePlayerViewModel(
    std::vector<FormationPlayer> players, bool isRight,
    std::weak_ptr<DeployFormationComparatorChoosePlayerViewModelDelegate> delegate)
    : impl_(std::make_shared<Impl>()) {
    impl_->players = std::move(players);
    impl_->isRight = isRight;
    std::weak_ptr<Impl> weak = impl_;
    impl_->selectedPlayer.asObservable()
        .subscribe([weak, delegate, isRight](const FormationPlayer& player) {
            // A value of 0 is ignored and 1 passes. On this return the delegate is not called, so
            // nothing here closes the chooser.
            if (player.playingPercentual < 1) return; // no chance of playing: not taken
            auto self = weak.lock();
            auto host = delegate.lock();
            // The controller is looked up at the moment of the pick, so it may be set after
            // construction. If it is null the pick still reaches the host.
            if (self && host) host->didSelectPlayer(player, isRight, self->referenceController.lock());
        })
        .disposed(impl_->disposeBag);
}

DeployFormationComparatorChoosePlayerViewModel::~DeployFormationComparatorChoosePlayerViewModel() = default;

// One fixed value: a chooser for the right side hides the left player, and rightPlayerHidden gives
// the opposite, so exactly one of the two is hidden.
rx::Observable<bool> DeployFormationComparatorChoosePlayerViewModel::leftPlayerHidden() const {
    return rx::Observable<bool>::just(impl_->isRight);
}
// Emits the full roster, including players whose pick will be ignored; the check happens on
// selection.
rx::Observable<std::vector<FormationPlayer>> DeployFormationComparatorChoosePlayerViewModel::players() const {
    return rx::Observable<std::vector<FormationPlayer>>::just(impl_->players);
}
rx::Observable<bool> DeployFormationComparatorChoosePlayerViewModel::rightPlayerHidden() const {
    return rx::Observable<bool>::just(!impl_->isRight);
}
rx::PublishRelay<FormationPlayer> DeployFormationComparatorChoosePlayerViewModel::selectedPlayer() const {
    return impl_->selectedPlayer;
}
std::shared_ptr<ui::ViewController> DeployFormationComparatorChoosePlayerViewModel::referenceController() const {
    return impl_->referenceController.lock();
}
// Held weakly, so the chooser's model does not keep its own controller alive.
void DeployFormationComparatorChoosePlayerViewModel::setReferenceController(
    const std::shared_ptr<ui::ViewController>& controller) {
    impl_->referenceController = controller;
}

} // namespace drovo
