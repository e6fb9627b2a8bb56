#include "Core/Shell/LoadingScreen/DoubleTeamLoadingView.hpp"

#include "Core/Model/MatchTeamState.hpp"
#include "Core/Persistence/RLM_Calendario_Incontri_Incontri.hpp"
#include "Core/Persistence/RLM_Competizioni.hpp"
#include "Core/Persistence/RLM_Fantasquadre.hpp"
#include "Core/Persistence/RLM_Sponsor.hpp"
#include "Core/Shell/LoadingScreen/LoadingViewParts.hpp"
#include "Core/Helper/AssetColor.hpp"
#include "Core/View/Components/RoundedView.hpp"
#include "Platform/UI/Layer.hpp"
#include "Platform/UI/Image.hpp"

namespace drovo {

namespace {

// A ring or box of the card: 1 point of the light "iceBlueTwo" around it.
template <class Container>
std::shared_ptr<Container> addBordered(ui::View& parent, const std::string& identifier, ui::Rect frame) {
    auto container = std::make_shared<Container>(frame);
    container->accessibilityIdentifier = identifier;
    container->layer().borderWidth = 1;
    container->layer().borderColor = assetColor("iceBlueTwo");
    parent.addSubview(container);
    return container;
}

} // namespace

DoubleTeamLoadingView::DoubleTeamLoadingView() : ui::View(ui::Rect{}) {
    using namespace loading_views;
    accessibilityIdentifier = "DoubleTeamLoadingView";
    competitionLabel = addLabel(*this, "DoubleTeamLoadingView.competition", {16, 20, 328, 24});
    dayLabel = addLabel(*this, "DoubleTeamLoadingView.day", {16, 48, 328, 20});
    homeShirtImageView = addImage(*this, "DoubleTeamLoadingView.homeShirt", {16, 90, 140, 150});
    auto homeRing = addBordered<RoundedView>(*this, "DoubleTeamLoadingView.homeLogoContainer", {16, 250, 40, 40});
    homeLogoContainer = homeRing;
    homeLogoImageView = addImage(*homeRing, "DoubleTeamLoadingView.homeLogo", {0, 0, 40, 40});
    homeNameLabel = addLabel(*this, "DoubleTeamLoadingView.homeName", {16, 300, 150, 24});
    homeCoachLabel = addLabel(*this, "DoubleTeamLoadingView.homeCoach", {16, 326, 150, 20});
    homeGoalsLabel = addLabel(*this, "DoubleTeamLoadingView.homeGoals", {130, 200, 40, 40});
    awayShirtImageView = addImage(*this, "DoubleTeamLoadingView.awayShirt", {204, 90, 140, 150});
    auto awayRing = addBordered<RoundedView>(*this, "DoubleTeamLoadingView.awayLogoContainer", {304, 250, 40, 40});
    awayLogoContainer = awayRing;
    awayLogoImageView = addImage(*awayRing, "DoubleTeamLoadingView.awayLogo", {0, 0, 40, 40});
    awayNameLabel = addLabel(*this, "DoubleTeamLoadingView.awayName", {194, 300, 150, 24});
    awayCoachLabel = addLabel(*this, "DoubleTeamLoadingView.awayCoach", {194, 326, 150, 20});
    awayGoalsLabel = addLabel(*this, "DoubleTeamLoadingView.awayGoals", {190, 200, 40, 40});
    vsContainer = addBordered<ui::View>(*this, "DoubleTeamLoadingView.vs", {160, 150, 40, 40});
    sponsorImageView = addImage(*this, "DoubleTeamLoadingView.sponsor", {80, 380, 200, 80});
}

namespace {

void doubleTeamFillSide(MatchTeamState state, const RLM_Fantasquadre* team, const std::weak_ptr<ui::Label>& name,
                        const std::weak_ptr<ui::Label>& coach,
                        const std::weak_ptr<pictoran::DownloadableImageView>& shirt,
                        const std::weak_ptr<pictoran::DownloadableImageView>& logo) {
    using namespace loading_views;
    if (state == MatchTeamState::ghost) {
        setText(name, "Ghost");
        for (const auto& [view, image] : {std::pair{shirt, "ghost_team.shirt"}, std::pair{logo, "ghost_team.logo"}})
            if (auto imageView = view.lock()) {
                imageView->image = ui::Image::named(image);
                imageView->contentMode = ui::ContentMode::center;
            }
        return;
    }
    setText(name, team ? team->nome() : std::string());
    setText(coach, team ? team->coachNames() : std::string());
    fetch(shirt, team ? team->shirtURL() : std::string());
    fetch(logo, team ? team->logoURL() : std::string());
}

} // namespace

std::shared_ptr<DoubleTeamLoadingView> DoubleTeamLoadingView::make(const RLM_Sponsor& sponsor,
                                                                   const RLM_Fantasquadre& userTeam,
                                                                   const RLM_Fantasquadre* opponent,
                                                                   const RLM_Calendario_Incontri_Incontri& match,
                                                                   bool isNext) {
    using namespace loading_views;
    auto view = std::make_shared<DoubleTeamLoadingView>();
    auto competition = RLM_Competizioni::find(0, 0);
    setText(view->competitionLabel, competition ? competition->nome() : std::string());
    const RLM_Fantasquadre* home = match.id_squadra_a() == userTeam.id() ? &userTeam : opponent;
    const RLM_Fantasquadre* away = match.id_squadra_b() == userTeam.id() ? &userTeam : opponent;
    const auto sides = match.placeholderSides();
    doubleTeamFillSide(sides.first, home, view->homeNameLabel, view->homeCoachLabel, view->homeShirtImageView,
                       view->homeLogoImageView);
    doubleTeamFillSide(sides.second, away, view->awayNameLabel, view->awayCoachLabel, view->awayShirtImageView,
                       view->awayLogoImageView);
    setText(view->dayLabel, isNext ? nextDayText : previousDayText);
    const bool showsScore = !isNext && match.risultato() != "-";
    const auto score = match.score();
    for (const auto& [label, goals] : {std::pair{view->homeGoalsLabel, score.first}, std::pair{view->awayGoalsLabel, score.second}})
        if (auto l = label.lock()) {
            l->setHidden(!showsScore);
            if (showsScore) l->setText(std::to_string(goals));
        }
    fetch(view->sponsorImageView, sponsor.img());
    return view;
}

} // namespace drovo
