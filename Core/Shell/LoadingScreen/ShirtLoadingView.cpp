/*
 * Builds the card as a fixed 344 by 380 content view and places that view in the middle of
 * whatever size the card is given. The constructor lays out empty images and labels, and make then
 * fills them from the team and the sponsor. The members are weak, so the view tree owns the parts,
 * and a part that is gone is skipped.
 */
#include "Core/Shell/LoadingScreen/ShirtLoadingView.hpp"

#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Sponsor.hpp"
#include "Core/Shell/LoadingScreen/LoadingViewParts.hpp"
#include "Core/View/Components/Shapes/RoundedView.hpp"

namespace drovo {

ShirtLoadingView::ShirtLoadingView() : ui::View(ui::Rect{}) {
    using namespace loading_views;
    accessibilityIdentifier = "ShirtLoadingView";
    auto content = makeCard(*this);
    content_ = content;
    sponsorImageView = addImage(*content, "ShirtLoadingView.sponsor", {52, 16, 240, 40});
    shirtImageView = addImage(*content, "ShirtLoadingView.shirt", {92, 76, 160, 160});
    // The logo as a badge on the shirt's corner, in its light "iceBlueTwo" ring.
    auto ring = addBordered<RoundedView>(*content, "ShirtLoadingView.logoContainer", {232, 196, 60, 60});
    ring->setBackgroundColor(ui::Color::white());
    // Clipping goes with the ring's rounded shape: the logo is a square of 52 inset by 4 on each
    // side of the 60 point ring, so its corners would otherwise show outside the curve.
    ring->setClipsToBounds(true);
    logoContainer = ring;
    logoImageView = addImage(*ring, "ShirtLoadingView.logo", {4, 4, 52, 52});
    teamNameLabel = addText(*content, "ShirtLoadingView.teamName", {16, 272, 312, 30}, LatoFace::bold, 22, darkInk());
    managerNameLabel = addText(*content, "ShirtLoadingView.managerName", {16, 306, 312, 20}, LatoFace::medium, 15, greyInk());
}

void ShirtLoadingView::layoutSubviews() {
    // Runs on each layout because the card starts with an empty frame. A card of 360 by 400 puts
    // the content at x 8 and y 10.
    if (auto content = content_.lock()) loading_views::centre(*this, *content);
}

std::shared_ptr<ShirtLoadingView> ShirtLoadingView::make(const RLM_Sponsor& sponsor, const RLM_Fantasquadre& team) {
    using namespace loading_views;
    auto view = std::make_shared<ShirtLoadingView>();
    setText(view->teamNameLabel, team.nome());
    setText(view->managerNameLabel, team.coachNames());
    fetch(view->logoImageView, team.logoURL());
    fetch(view->shirtImageView, team.shirtURL());
    fetch(view->sponsorImageView, sponsor.img());
    return view;
}

} // namespace drovo
