/*
 * Prepares the detail's texts once in the constructor and runs the sign-up from a relay. A tap
 * goes through join, a network request, joined, a refresh of the entered league and then the move
 * to team creation, with finish closing the attempt wherever it stops. The data lives in a shared
 * State rather than in the view model, so a pending callback can keep it alive after the view
 * model is destroyed. The joining flag admits one attempt at a time.
 */
#include "Core/Scenes/CreateLeague/Showcase/LeaguesShowcaseDetailViewModel.hpp"
#include "Core/Helper/ToastPresenter.hpp"

#include "Core/Helper/Text/ErrorDescription.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Manager/LeagueInfo/LeagueInfo.hpp"
#include "Core/Network/Services/League/EnterOpenLeagueService.hpp"
#include "Core/Persistence/Schemas/App/RLM_Utenti.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Drovo.hpp"
#include "Core/View/Components/Feedback/ActivityIndicatorView.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace drovo {

// Must be owned by a shared_ptr, because join and joined call shared_from_this.
struct LeaguesShowcaseDetailViewModel::State : std::enable_shared_from_this<State> {
    LeaguesShowcaseModel model;
    RouterType router;
    EnterOpenLeagueService service;
    rx::PublishRelay<rx::Void> signup;

    std::string ageRange, description, equalPlayers, rankingSource;
    LeaguesShowcaseDetailHeaderViewModel header;
    LeaguesShowcaseDetailLineupViewModel lineup;
    bool unlimitedHidden = true;
    bool joining = false;
    rx::DisposeBag bag;

    // Every way an attempt ends comes here once: the overlay goes and taps count again.
    void finish(const std::optional<std::string>& toast) {
        // An empty toast ends the attempt without a message; that is used for success and for an
        // answer that doesn't list the league.
        if (toast) ToastPresenter::shared()->show(*toast, ToastStyle::legacyError);
        ActivityIndicatorView::shared()->hide();
        joining = false;
    }

    void join() {
        if (joining) return;
        // Set before anything that can end the attempt, since finish clears it and may run
        // straight away, as it does for a league already joined.
        joining = true;
        ActivityIndicatorView::shared()->show(false);
        if (RLM_Drovo::find(model.leagueId)) return finish(localizedString("open_league.already_participant"));
        // The body goes on a copy, so the stored service stays as it was given for the next
        // attempt.
        auto request = service;
        request.requestBody = EnterOpenLeagueRequest{model.leagueId, model.title};
        // Held strongly: the attempt ends (and its overlay hides) even if the popup has gone.
        auto self = shared_from_this();
        request.request(dispatch::Queue::global(dispatch::QoS::utility), dispatch::Queue::main(),
                        [self](fnd::Result<EnterOpenLeagueService::ResponseModel> result) { self->joined(result); });
    }

    void joined(const fnd::Result<EnterOpenLeagueService::ResponseModel>& result) {
        if (result.isFailure()) return finish(errorToastText(result.error()));
        const auto& payload = result.value().data;
        std::shared_ptr<RLM_Drovo> entered;
        if (payload && payload->user) {
            for (const auto& league : payload->user->drovo()) {
                if (league && league->id() == model.leagueId) {
                    // Copied out, because the league is still needed when the refresh ends, after
                    // this answer has gone.
                    entered = league->detachedCopy();
                    break;
                }
            }
        }
        if (!entered) return finish(std::nullopt);
        auto self = shared_from_this();
        LeagueInfo::shared().refresh(entered.get(), true, [self, entered] {
            // The league must load as the current one before team creation opens; if it can't, the
            // attempt ends with a toast and the route isn't triggered.
            if (!LeagueInfo::loadCurrentLeague(*entered, -1)) return self->finish(localizedString("Errore"));
            LeagueInfo::shared().load();
            // Closed before navigating, so the overlay is told to hide before the next screen is
            // asked for.
            self->finish(std::nullopt);
            if (self->router) self->router->trigger(LeaguesShowcaseRoute::createTeam());
        });
    }
};

LeaguesShowcaseDetailViewModel::LeaguesShowcaseDetailViewModel(const LeaguesShowcaseModel& model, RouterType router,
                                                               const EnterOpenLeagueService& service)
    : state_(std::make_shared<State>()) {
    auto& s = *state_;
    s.model = model;
    s.router = std::move(router);
    s.service = service;
    s.ageRange = localizedString("leagues_showcase.age_range", {model.minAge, model.maxAge});
    s.description = model.description;
    s.equalPlayers = localizedString(model.equalPlayersType == LeaguesShowcaseEqualPlayersType::enabled
                                         ? "leagues_showcase.equal_players_enabled"
                                         : "leagues_showcase.equal_players_disabled");
    s.rankingSource = localizedTitle(model.rankingSourceType);
    s.header = LeaguesShowcaseDetailHeaderViewModel(model);
    s.lineup = LeaguesShowcaseDetailLineupViewModel(model.lineupStructure, model.gameType);
    // The opposite of the box's isHidden, as both come from isUnlimited: {0, 0} hides the box and
    // shows the unlimited view.
    s.unlimitedHidden = !LeaguesShowcaseDetailLineupViewModel::isUnlimited(model.lineupStructure);
    // Weak, since the subscription sits in the State's own bag and a strong capture would keep the
    // State alive for good.
    std::weak_ptr<State> weak = state_;
    s.signup.asObservable()
        .subscribe([weak](const rx::Void&) {
            if (auto self = weak.lock()) self->join();
        })
        .disposed(s.bag);
}

LeaguesShowcaseDetailViewModel::~LeaguesShowcaseDetailViewModel() = default;

rx::PublishRelay<rx::Void> LeaguesShowcaseDetailViewModel::signupButtonPressed() const { return state_->signup; }
std::string LeaguesShowcaseDetailViewModel::ageRangeText() const { return state_->ageRange; }
std::string LeaguesShowcaseDetailViewModel::descriptionText() const { return state_->description; }
std::string LeaguesShowcaseDetailViewModel::equalPlayersText() const { return state_->equalPlayers; }
LeaguesShowcaseDetailHeaderViewModel LeaguesShowcaseDetailViewModel::headerViewModel() const { return state_->header; }
LeaguesShowcaseDetailLineupViewModel LeaguesShowcaseDetailViewModel::lineupViewModel() const { return state_->lineup; }
std::string LeaguesShowcaseDetailViewModel::rankingSourceText() const { return state_->rankingSource; }
bool LeaguesShowcaseDetailViewModel::unlimitedLineupViewHidden() const { return state_->unlimitedHidden; }
bool LeaguesShowcaseDetailViewModel::isJoining() const { return state_->joining; }

} // namespace drovo
