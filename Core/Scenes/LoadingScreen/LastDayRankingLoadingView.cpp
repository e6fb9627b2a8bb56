/*
 * Builds a card with the competition's name, up to three neighbouring standings around the user's
 * team, the team's shirt and the sponsor's image. The constructor lays out empty views; make fills
 * them, using rowWindow to choose the positions and the database to find the team names.
 */
#include "Core/Scenes/LoadingScreen/LastDayRankingLoadingView.hpp"

#include <algorithm>
#include <vector>

#include "Core/Manager/Logger.hpp"
#include "Core/Persistence/RLM_Competizioni.hpp"
#include "Core/Persistence/RLM_Competizioni_Squadre.hpp"
#include "Core/Persistence/RLM_Fantasquadre.hpp"
#include "Core/Persistence/RLM_Sponsor.hpp"
#include "Core/Persistence/RealmManager.hpp"
#include "Core/Scenes/LoadingScreen/LoadingViewParts.hpp"

namespace drovo {

LastDayRankingLoadingView::LastDayRankingLoadingView() : ui::View(ui::Rect{}) {
    using namespace loading_views;
    accessibilityIdentifier = "LastDayRankingLoadingView";
    competitionLabel = addLabel(*this, "LastDayRankingLoadingView.competition", {16, 20, 328, 24});
    auto rows = std::make_shared<ui::View>(ui::Rect{16, 60, 328, 120});
    rows->accessibilityIdentifier = "LastDayRankingLoadingView.rows";
    addSubview(rows);
    rowsView = rows;
    shirtImageView = addImage(*this, "LastDayRankingLoadingView.shirt", {100, 200, 160, 160});
    sponsorImageView = addImage(*this, "LastDayRankingLoadingView.sponsor", {80, 380, 200, 80});
}

// The window moves inward at both ends of the table to keep three rows where there are that many.
// Among 10 rows, position 1 gives 1 to 3, position 5 gives 4 to 6 and position 10 gives 8 to 10;
// with 2 rows, position 2 gives 1 to 2.
std::pair<std::int64_t, std::int64_t> LastDayRankingLoadingView::rowWindow(std::int64_t position, std::int64_t count) {
    if (position <= 1) return {1, std::min<std::int64_t>(3, count)};
    if (position >= count) return {std::max<std::int64_t>(1, count - 2), count};
    return {position - 1, position + 1};
}

std::shared_ptr<LastDayRankingLoadingView> LastDayRankingLoadingView::make(const RLM_Sponsor& sponsor,
                                                                           const RLM_Fantasquadre& userTeam,
                                                                           const RLM_Competizioni& competition) {
    using namespace loading_views;
    auto view = std::make_shared<LastDayRankingLoadingView>();
    setText(view->competitionLabel, competition.nome());
    const auto rows = competition.squadre();
    auto mine = std::find_if(rows.begin(), rows.end(), [&](const auto& row) { return row && row->id() == userTeam.id(); });
    // A team that isn't in the competition leaves a card with the competition's name alone: no
    // rows, no images and an identifier of 0.
    if (mine == rows.end()) return view;
    view->myTeamIdentifier = (*mine)->id();
    const auto count = static_cast<std::int64_t>(rows.size());
    const auto [first, last] = rowWindow((*mine)->pos(), count);
    auto realm = RealmManager::shared().realm();
    // The rows are still shown without the database, but with empty names.
    if (!realm) Logger::log("Error: the database cannot be opened");
    std::vector<std::shared_ptr<RLM_Competizioni_Squadre>> shown;
    for (const auto& row : rows)
        if (row && row->pos() >= first && row->pos() <= last) shown.push_back(row);
    std::stable_sort(shown.begin(), shown.end(), [](const auto& a, const auto& b) { return a->pos() < b->pos(); });
    double y = 0;
    for (const auto& row : shown) {
        std::string name;
        if (realm) {
            if (auto team = RLM_Fantasquadre::find(row->id(), realm)) name = team->nome();
        }
        view->dataModel.emplace_back(name, row);
        if (auto list = view->rowsView.lock()) {
            auto label = addLabel(*list, "LastDayRankingLoadingView.row" + std::to_string(row->pos()), {0, y, 328, 36});
            label->setText(std::to_string(row->pos()) + ". " + name);
            // Each label is 36 high with a gap of 4, so three rows start at 0, 40 and 80 and end
            // at 116, inside the view's 120.
            y += 40;
        }
    }
    fetch(view->sponsorImageView, sponsor.img());
    fetch(view->shirtImageView, userTeam.shirtURL());
    return view;
}

} // namespace drovo
