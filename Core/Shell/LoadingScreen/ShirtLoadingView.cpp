#include "Core/Shell/LoadingScreen/ShirtLoadingView.hpp"

#include "Core/Persistence/RLM_Fantasquadre.hpp"
#include "Core/Persistence/RLM_Sponsor.hpp"
#include "Core/Shell/LoadingScreen/LoadingViewParts.hpp"

namespace drovo {

ShirtLoadingView::ShirtLoadingView() : ui::View(ui::Rect{}) {
    using namespace loading_views;
    accessibilityIdentifier = "ShirtLoadingView";
    teamNameLabel = addLabel(*this, "ShirtLoadingView.teamName", {16, 300, 328, 28});
    managerNameLabel = addLabel(*this, "ShirtLoadingView.managerName", {16, 332, 328, 20});
    logoImageView = addImage(*this, "ShirtLoadingView.logo", {16, 40, 64, 64});
    shirtImageView = addImage(*this, "ShirtLoadingView.shirt", {100, 100, 160, 180});
    sponsorImageView = addImage(*this, "ShirtLoadingView.sponsor", {80, 380, 200, 80});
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
