/*
 * Turns the shared match data into the streams a match detail tab shows: sections, background
 * colours, live button visibility and the floating view's model. The constructor builds the
 * streams from the shared view model and the use cases it is given, and the getters only hand them
 * out. Actions travel over one shared relay, and State answers those meant for its own tab. The
 * last built sections are kept, so a share request can be answered at once.
 */
#include "Core/Scenes/MatchDetail/New/Screens/MatchDetailTabViewModel.hpp"

#include <tuple>
#include <utility>

#include "Core/Manager/Timer/TimerManager.hpp"
#include "Core/Scenes/MatchDetail/New/MatchDetailSharedActions.hpp"
#include "Core/Scenes/MatchDetail/New/MatchDetailSharedViewModel.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Selection/MatchDetailOtherMatchesFloatingView.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Selection/MatchDetailOtherMatchesFloatingViewModel.hpp"
#include "Core/Scenes/MatchDetail/New/UseCases/MatchDetailGetBenchSectionUseCase.hpp"
#include "Core/Scenes/MatchDetail/New/UseCases/MatchDetailGetMatchStateUseCase.hpp"
#include "Core/Scenes/MatchDetail/New/UseCases/MatchDetailGetOtherMatchInformationUseCase.hpp"
#include "Core/Scenes/MatchDetail/New/UseCases/MatchDetailSceneModelUseCases.hpp"
#include "Core/Scenes/Shared/Live/MatchDetailStaticModel.hpp"
#include "Core/Scenes/Shared/Live/MatchDetailTeamState.hpp"
#include "Core/Scenes/Shared/MatchDetail/MatchDetailPillViewStates.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/Combine.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Driver.hpp"
#include "Platform/Rx/MainScheduler.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace drovo {

namespace {

using TabModel = std::shared_ptr<MatchDetailStaticModel>;
using TabPair = std::pair<TabModel, MatchDetailMatchState>;
using TabTeams = MatchDetailSharedViewModel::Teams;

// Shown only outside live mode, on the current matchday, once its line-up deadline has passed.
bool tabLiveButtonHidden(const MatchDetailStaticModel& model) {
    // The checks run when a static model arrives, not as time passes. With match day and current
    // day both 12 and a deadline of 18:00, the button is hidden at 17:59 and shown from 18:00 on.
    // Without server dates it stays hidden.
    if (model.isLive) return true;
    auto& timer = TimerManager::shared();
    if (model.match.championshipDay != timer.currentDay()) return true;
    auto dates = timer.serverDates();
    return !dates || dates->deployEndDate > dates->deviceDate;
}

// Used when there is no background use case, and as the driver's value after an error. Channels
// are written out of 255 and scaled to the 0 to 1 range, so 200 becomes about 0.784.
std::vector<ui::Color> tabFallbackColours() {
    return {ui::Color(71 / 255.0, 200 / 255.0, 255 / 255.0, 1), MatchDetailPillColors::named("surface")};
}

} // namespace

// Held by a shared pointer so that the stream closures can refer to it weakly. The drivers start
// out empty, so the getters return something valid even if the constructor stops early.
struct MatchDetailTabViewModel::State {
    std::shared_ptr<MatchDetailSharedViewModel> shared;
    bool isField = true;
    MatchDetailTabUseCases useCases;
    BuildSections build;
    std::string analyticsIdentifier;
    rx::BehaviorRelay<bool> isCollectionViewScrolling{false};
    rx::BehaviorRelay<bool> isCompactMode{false};
    rx::Driver<std::vector<ui::Color>> backgroundColors = rx::Driver<std::vector<ui::Color>>::empty();
    rx::Driver<Sections> dataSource = rx::Driver<Sections>::empty();
    rx::Driver<bool> isLiveButtonHidden = rx::Driver<bool>::empty();
    rx::Driver<MatchDetailOtherMatchesFloatingViewModel> otherMatches =
        rx::Driver<MatchDetailOtherMatchesFloatingViewModel>::empty();
    // The result of the last build, empty before the first one.
    Sections latest;
    rx::DisposeBag disposeBag;

    // Both the pitch and the list variant can listen to the same relay, so actions for the other
    // one are dropped first.
    void handle(const MatchDetailSharedActions& action) {
        using K = MatchDetailSharedActions::Kind;
        if (action.isField != isField) return;
        if (action.kind == K::shareTapped) {
            // The answer goes out on the relay the request came from. It carries its own copy of
            // the sections, so a later rebuild doesn't change what is being shared. The `share`
            // action comes back here too and matches neither branch.
            shared->actionsRelay().accept(
                MatchDetailSharedActions::share(std::make_shared<const MatchDetailSharedSections>(latest), isField));
        } else if (action.kind == K::setCompactMode) {
            // The relay comes first, which makes the sections rebuild in the new mode; the use
            // case then gets the choice together with the tab it belongs to.
            isCompactMode.accept(action.isCompact);
            if (useCases.setCompactModeUseCase) useCases.setCompactModeUseCase->execute(action.isCompact, isField);
        }
    }
};

// Order matters here: the state is filled and the compact mode read before any stream is built, so
// the first sections already use the right mode. Without a shared view model only the plain values
// are set and the drivers stay empty.
MatchDetailTabViewModel::MatchDetailTabViewModel(std::shared_ptr<MatchDetailSharedViewModel> sharedViewModel, bool isField,
                                                 MatchDetailTabUseCases useCases, BuildSections buildSections)
    : state_(std::make_shared<State>()) {
    auto& s = *state_;
    s.shared = std::move(sharedViewModel);
    s.isField = isField;
    s.useCases = std::move(useCases);
    s.build = std::move(buildSections);
    const bool live = s.shared && s.shared->isLive();
    // A live pitch tab gives "live_match_detail_pitch", and a list tab outside live mode gives
    // "match_detail_list".
    s.analyticsIdentifier = std::string(live ? "live_" : "") + (isField ? "match_detail_pitch" : "match_detail_list");
    if (s.useCases.getCompactModeUseCase) s.isCompactMode.accept(s.useCases.getCompactModeUseCase->execute(isField));
    if (!s.shared) return;

    std::weak_ptr<State> weak = state_;
    auto statics = s.shared->matchStaticData().filter([](const TabModel& model) { return model != nullptr; });
    auto stateUseCase = s.useCases.matchStateUseCase;
    // Pairs each model with its match state. Colours and sections both use the result, so it is
    // shared to run the state use case once per model and to replay the last pair to a later
    // subscriber.
    auto pairs = statics
                     .map([stateUseCase](const TabModel& model) {
                         return TabPair(model, stateUseCase ? stateUseCase->execute(*model) : MatchDetailMatchState::futureMatch);
                     })
                     .share(1);
    // If the stream fails, the button is hidden.
    s.isLiveButtonHidden = statics.map([](const TabModel& model) { return tabLiveButtonHidden(*model); }).asDriver(true);
    auto background = s.useCases.backgroundUseCase;
    s.backgroundColors = pairs
                             .map([background](const TabPair& pair) {
                                 return background ? background->execute(*pair.first, pair.second) : tabFallbackColours();
                             })
                             .asDriver(tabFallbackColours());
    auto relay = s.shared->actionsRelay();
    // Nothing is built until a match and the players have both arrived; the compact mode has a
    // value from the start. After that a change in any one of the three rebuilds the sections with
    // the latest values of the others.
    auto sections = rx::combineLatest(pairs, s.shared->playersData(), s.isCompactMode.asObservable())
                        .map([weak, relay](const std::tuple<TabPair, TabTeams, bool>& input) {
                            // The state owns this stream, so a strong capture would keep it alive
                            // for good.
                            auto self = weak.lock();
                            if (!self || !self->build) return Sections{};
                            const auto& [pair, teams, compact] = input;
                            self->latest = self->build(*pair.first, pair.second, teams.first, teams.second, compact, relay);
                            return self->latest;
                        })
                        .share(1);
    // Kept subscribed so that a share request always finds the current sections.
    s.disposeBag.insert(sections.subscribe([](const Sections&) {}));
    s.dataSource = sections.asDriver(Sections{});
    auto others = s.useCases.getOtherMatchInformationUseCase;
    auto scrolling = s.isCollectionViewScrolling;
    MatchDetailOtherMatchesFloatingViewModel hidden;
    // A new static model replaces the stream made for the previous one, so values for an old match
    // no longer get through. The scrolling relay is handed over so the use case can follow the
    // scroll direction. After an error the default model is shown.
    s.otherMatches = statics
                         .flatMapLatest([others, scrolling](const TabModel& model) {
                             return others ? others->execute(*model, scrolling)
                                           : rx::Observable<MatchDetailOtherMatchesFloatingViewModel>::empty();
                         })
                         .asDriver(hidden);
    // Actions are handled in a later turn of the main loop, not inside the sender's call. That
    // keeps the `share` answer sent by `handle` from being processed while the request is still
    // being handled.
    s.disposeBag.insert(s.shared->actionsRelay()
                            .asObservable()
                            .observeOn(rx::MainScheduler::asyncInstance())
                            .subscribe([weak](const MatchDetailSharedActions& action) {
                                if (auto self = weak.lock()) self->handle(action);
                            }));
}

MatchDetailTabViewModel::~MatchDetailTabViewModel() = default;

bool MatchDetailTabViewModel::isField() const { return state_->isField; }
const std::string& MatchDetailTabViewModel::analyticsIdentifier() const { return state_->analyticsIdentifier; }
const rx::Driver<std::vector<ui::Color>>& MatchDetailTabViewModel::backgroundColors() const { return state_->backgroundColors; }
const rx::Driver<MatchDetailTabViewModel::Sections>& MatchDetailTabViewModel::dataSource() const { return state_->dataSource; }
const rx::Driver<bool>& MatchDetailTabViewModel::isLiveButtonHidden() const { return state_->isLiveButtonHidden; }
const rx::Driver<MatchDetailOtherMatchesFloatingViewModel>& MatchDetailTabViewModel::otherMatchesViewModel() const {
    return state_->otherMatches;
}
const rx::BehaviorRelay<bool>& MatchDetailTabViewModel::isCollectionViewScrolling() const {
    return state_->isCollectionViewScrolling;
}
const rx::BehaviorRelay<bool>& MatchDetailTabViewModel::isCompactMode() const { return state_->isCompactMode; }
// This is the shared view model's own relay, so an action sent here reaches its other subscribers
// as well.
const rx::PublishRelay<MatchDetailSharedActions>& MatchDetailTabViewModel::actionsRelay() const {
    return state_->shared->actionsRelay();
}
const std::shared_ptr<MatchDetailSharedViewModel>& MatchDetailTabViewModel::sharedViewModel() const { return state_->shared; }
const MatchDetailTabViewModel::Sections& MatchDetailTabViewModel::latestSections() const { return state_->latest; }

// Records on each appearance which of the two tabs was seen last.
void MatchDetailTabViewModel::willAppear() const {
    if (state_->useCases.setLastSeenUseCase) state_->useCases.setLastSeenUseCase->execute(state_->isField);
}

} // namespace drovo
