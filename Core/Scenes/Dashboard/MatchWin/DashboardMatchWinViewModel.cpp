/*
 * Turns a stored match into the values the won-match screen shows. make resolves the two sides one
 * after the other and stops at the first that fails, so a model it returns has both. The values
 * are fixed at construction and served as single-value streams, while images pushed into the share
 * relay are forwarded to the caller's relay for as long as the model lives.
 */
#include "Core/Scenes/Dashboard/MatchWin/DashboardMatchWinViewModel.hpp"

#include "Core/Manager/ConfigurationValues.hpp"
#include "Core/Persistence/RealmManager.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Calendario_Incontri_Incontri.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre.hpp"
#include "Platform/Rx/Observable.hpp"

namespace drovo {

namespace {

// The state decides where a side comes from. A ghost ignores teamId and needs no database; a
// normal side is read from storage and is empty if the database can't be opened or the team is
// missing; other states give no side.
std::optional<DashboardMatchWinViewModel::Side> dashboardMatchWinSide(std::int64_t teamId, MatchTeamState state) {
    switch (state) {
    case MatchTeamState::ghost:
        // The file name is appended with no separator, so the configured base must end in its own
        // slash: a base ending in "shirts/" gives "shirts/maglia-ghost.png".
        return DashboardMatchWinViewModel::Side{
            fnd::URL::fromString(ConfigurationValues::shared().string(ConfigurationKey::shirtBaseUrl) + "maglia-ghost.png"),
            "Ghost"};
    case MatchTeamState::normal: {
        auto realm = RealmManager::shared().realm();
        if (!realm) return std::nullopt;
        auto team = realm->object<RLM_Fantasquadre>(odb::PropertyValue(teamId));
        if (!team) return std::nullopt;
        return DashboardMatchWinViewModel::Side{fnd::URL::fromString(team->shirtURL()), team->nome()};
    }
    default: return std::nullopt;
    }
}

} // namespace

// Returns null when either side can't be resolved, so callers must check before presenting the
// screen.
std::shared_ptr<DashboardMatchWinViewModel> DashboardMatchWinViewModel::make(const RLM_Calendario_Incontri_Incontri& match,
                                                                             rx::PublishRelay<DashboardShareImage> shareRelay) {
    // The states come as home then away and must stay paired with id_squadra_a and id_squadra_b
    // below.
    const auto [homeState, awayState] = match.placeholderSides();
    auto home = dashboardMatchWinSide(match.id_squadra_a(), homeState);
    if (!home) return nullptr;
    auto away = dashboardMatchWinSide(match.id_squadra_b(), awayState);
    if (!away) return nullptr;
    const auto texts = match.resultTexts();
    return std::make_shared<DashboardMatchWinViewModel>(std::move(*home), std::move(*away), texts.main, std::move(shareRelay));
}

DashboardMatchWinViewModel::DashboardMatchWinViewModel(Side home, Side away, std::string result,
                                                       rx::PublishRelay<DashboardShareImage> shareRelay)
    : home_(std::move(home)), away_(std::move(away)), result_(std::move(result)) {
    // The relay is moved into the handler, and mutable lets the handler call accept on it. The
    // subscription sits in disposeBag_, so forwarding stops when the model is destroyed.
    disposeBag_.insert(share_.asObservable().subscribe(
        [relay = std::move(shareRelay)](const DashboardShareImage& image) mutable { relay.accept(image); }));
}

DashboardMatchWinViewModel::~DashboardMatchWinViewModel() = default;

// Emits the stored value and completes; the same holds for the four outputs below.
rx::Observable<std::optional<fnd::URL>> DashboardMatchWinViewModel::homeTeamShirt() const {
    return rx::Observable<std::optional<fnd::URL>>::just(home_.shirt);
}
rx::Observable<std::optional<fnd::URL>> DashboardMatchWinViewModel::awayTeamShirt() const {
    return rx::Observable<std::optional<fnd::URL>>::just(away_.shirt);
}
rx::Observable<std::string> DashboardMatchWinViewModel::homeTeamName() const {
    return rx::Observable<std::string>::just(home_.name);
}
rx::Observable<std::string> DashboardMatchWinViewModel::awayTeamName() const {
    return rx::Observable<std::string>::just(away_.name);
}
rx::Observable<std::string> DashboardMatchWinViewModel::result() const { return rx::Observable<std::string>::just(result_); }

} // namespace drovo
