/*
 * Shows a match between two teams on a loading card, with sponsor, competition, day, both sides
 * and the score. The constructor builds the whole card with empty labels and image views; `make`
 * then fills them from the stored models and starts the image downloads. The view tree owns the
 * parts, and the members are weak references, so each use locks them first and skips a part that
 * is gone. A side is filled either from its team or with fixed ghost pictures.
 */
#include "Core/Shell/LoadingScreen/DoubleTeamLoadingView.hpp"

#include "Core/Helper/AssetColor.hpp"
#include "Core/Model/Lineup/MatchTeamState.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Calendario_Incontri_Incontri.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Competizioni.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Sponsor.hpp"
#include "Core/Shell/LoadingScreen/LoadingViewParts.hpp"
#include "Core/View/Components/Shapes/RoundedView.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/Layer.hpp"

namespace drovo {

DoubleTeamLoadingView::DoubleTeamLoadingView() : ui::View(ui::Rect{}) {
    using namespace loading_views;
    accessibilityIdentifier = "DoubleTeamLoadingView";
    auto content = makeCard(*this);
    // Kept weakly, as the card already belongs to this view; layoutSubviews uses it to centre the
    // card again.
    content_ = content;
    sponsorImageView = addImage(*content, "DoubleTeamLoadingView.sponsor", {52, 16, 240, 40});
    competitionLabel = addText(*content, "DoubleTeamLoadingView.competition", {16, 72, 312, 24}, LatoFace::bold, 18, darkInk());
    dayLabel = addText(*content, "DoubleTeamLoadingView.day", {16, 98, 312, 20}, LatoFace::semiBold, 13, greyInk());
    // Each side: its shirt, its logo in a ring below it, its name and coaches.
    struct Side {
        const char* name;
        double x;
        std::weak_ptr<pictoran::DownloadableImageView>* shirt;
        std::weak_ptr<RoundedView>* ring;
        std::weak_ptr<pictoran::DownloadableImageView>* logo;
        std::weak_ptr<ui::Label>* team;
        std::weak_ptr<ui::Label>* coach;
    };
    // Pointers to the members let one loop build both sides. The columns are 140 wide and mirror
    // each other about x = 172: home covers 8 to 148, away 196 to 336, and the "vs" box between
    // them 152 to 192.
    const Side sides[] = {
        {"home", 8, &homeShirtImageView, &homeLogoContainer, &homeLogoImageView, &homeNameLabel, &homeCoachLabel},
        {"away", 196, &awayShirtImageView, &awayLogoContainer, &awayLogoImageView, &awayNameLabel, &awayCoachLabel},
    };
    for (const auto& side : sides) {
        const std::string prefix = std::string("DoubleTeamLoadingView.") + side.name;
        *side.shirt = addImage(*content, prefix + "Shirt", {side.x + 14, 136, 112, 112});
        auto ring = addBordered<RoundedView>(*content, prefix + "LogoContainer", {side.x + 50, 256, 40, 40});
        // The logo is placed inside the ring and fills it, so without clipping its corners would
        // stick out.
        ring->setClipsToBounds(true);
        *side.ring = ring;
        *side.logo = addImage(*ring, prefix + "Logo", {0, 0, 40, 40});
        *side.team = addText(*content, prefix + "Name", {side.x, 304, 140, 22}, LatoFace::bold, 15, darkInk());
        *side.coach = addText(*content, prefix + "Coach", {side.x, 328, 140, 18}, LatoFace::medium, 13, greyInk());
    }
    auto versus = addBordered<ui::View>(*content, "DoubleTeamLoadingView.vs", {152, 156, 40, 40});
    versus->layer().cornerRadius = 8;
    addText(*versus, "DoubleTeamLoadingView.vsText", {0, 10, 40, 20}, LatoFace::bold, 14, greyInk())->setText("VS");
    vsContainer = versus;
    // The score of a played match under the "vs" box, its goals either side of a dash.
    homeGoalsLabel = addText(*content, "DoubleTeamLoadingView.homeGoals", {138, 208, 28, 32}, LatoFace::black, 26, darkInk());
    auto dash = addText(*content, "DoubleTeamLoadingView.scoreDash", {166, 208, 12, 32}, LatoFace::black, 26, darkInk());
    dash->setText("-");
    // Hidden from the start, since a score appears only once `make` finds one.
    dash->setHidden(true);
    scoreDash_ = dash;
    awayGoalsLabel = addText(*content, "DoubleTeamLoadingView.awayGoals", {178, 208, 28, 32}, LatoFace::black, 26, darkInk());
}

void DoubleTeamLoadingView::layoutSubviews() {
    if (auto content = content_.lock()) loading_views::centre(*this, *content);
}

namespace {

void doubleTeamFillSide(MatchTeamState state, const RLM_Fantasquadre* team, const std::weak_ptr<ui::Label>& name,
                        const std::weak_ptr<ui::Label>& coach, const std::weak_ptr<pictoran::DownloadableImageView>& shirt,
                        const std::weak_ptr<pictoran::DownloadableImageView>& logo) {
    using namespace loading_views;
    // A ghost side ignores the team, even when there is one: it gets fixed pictures, shown
    // centred, nothing is downloaded, and the coach label keeps its empty text.
    if (state == MatchTeamState::ghost) {
        setText(name, "Ghost");
        for (const auto& [view, image] : {std::pair{shirt, "ghost_team.shirt"}, std::pair{logo, "ghost_team.logo"}})
            if (auto imageView = view.lock()) {
                imageView->image = ui::Image::named(image);
                imageView->contentMode = ui::ContentMode::center;
            }
        return;
    }
    // The team may be null, for instance when the opponent is not known; its name and coaches then
    // become empty texts.
    setText(name, team ? team->nome() : std::string());
    setText(coach, team ? team->coachNames() : std::string());
    fetch(shirt, team ? team->shirtURL() : std::string());
    fetch(logo, team ? team->logoURL() : std::string());
}

} // namespace

std::shared_ptr<DoubleTeamLoadingView> DoubleTeamLoadingView::make(const RLM_Sponsor& sponsor, const RLM_Fantasquadre& userTeam,
                                                                   const RLM_Fantasquadre* opponent,
                                                                   const RLM_Calendario_Incontri_Incontri& match, bool isNext) {
    using namespace loading_views;
    auto view = std::make_shared<DoubleTeamLoadingView>();
    auto competition = RLM_Competizioni::find(0, 0);
    setText(view->competitionLabel, competition ? competition->nome() : std::string());
    // Sides follow the match, not the user: if the user's team is id_squadra_b, it goes to away
    // and the opponent to home. The match must be one the user's team plays, because a side whose
    // id differs from it is given the opponent.
    const RLM_Fantasquadre* home = match.id_squadra_a() == userTeam.id() ? &userTeam : opponent;
    const RLM_Fantasquadre* away = match.id_squadra_b() == userTeam.id() ? &userTeam : opponent;
    // The pair is in match order, first for home and second for away, like the two pointers above.
    const auto sides = match.placeholderSides();
    doubleTeamFillSide(sides.first, home, view->homeNameLabel, view->homeCoachLabel, view->homeShirtImageView,
                       view->homeLogoImageView);
    doubleTeamFillSide(sides.second, away, view->awayNameLabel, view->awayCoachLabel, view->awayShirtImageView,
                       view->awayLogoImageView);
    setText(view->dayLabel, isNext ? nextDayText : previousDayText);
    // A result of "-" counts as not played. The score shows only for a previous match with a
    // result; otherwise both goal labels and the dash are hidden together, and the goals are not
    // written.
    const bool showsScore = !isNext && match.risultato() != "-";
    const auto score = match.score();
    for (const auto& [label, goals] :
         {std::pair{view->homeGoalsLabel, score.first}, std::pair{view->awayGoalsLabel, score.second}})
        if (auto l = label.lock()) {
            l->setHidden(!showsScore);
            if (showsScore) l->setText(std::to_string(goals));
        }
    if (auto dash = view->scoreDash_.lock()) dash->setHidden(!showsScore);
    fetch(view->sponsorImageView, sponsor.img());
    return view;
}

} // namespace drovo
