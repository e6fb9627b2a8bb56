#include "Core/Scenes/CreateLeague/Showcase/LeaguesShowcaseDetailLineupView.hpp"

#include <algorithm>

#include "Core/Helper/LocalizedString.hpp"
#include "Core/Scenes/CreateLeague/Showcase/LeaguesShowcaseDetailLineupViewModel.hpp"
#include "Platform/UI/Label.hpp"

namespace drovo {

LeaguesShowcaseDetailLineupViewModel::LeaguesShowcaseDetailLineupViewModel(const std::vector<std::int64_t>& counts,
                                                                           LeagueType gameType) {
    auto at = [&counts](std::size_t index) { return std::to_string(index < counts.size() ? counts[index] : 0); };
    goalKeeperText = at(0);
    defenderText = at(1);
    midFielderText = at(2);
    strikerText = at(3);
    velandraGoalKeeperText = at(0);
    velandraMovementText = at(1);
    classicRolesHidden = gameType == LeagueType::velandra;
    isHidden = isUnlimited(counts);
}

bool LeaguesShowcaseDetailLineupViewModel::isUnlimited(const std::vector<std::int64_t>& counts) {
    return !counts.empty() && std::all_of(counts.begin(), counts.end(), [](std::int64_t n) { return n == 0; });
}

namespace {

// One role row (caption and count) of the box; the count label is returned.
std::shared_ptr<ui::Label> leaguesShowcaseLineupRow(ui::View& box, const std::string& name, const std::string& caption,
                                                    double y, std::vector<std::weak_ptr<ui::View>>& group) {
    auto row = std::make_shared<ui::View>(ui::Rect{0, y, 358, 28});
    row->accessibilityIdentifier = std::string(LeaguesShowcaseDetailLineupView::typeName) + "." + name + "Row";
    auto title = std::make_shared<ui::Label>(ui::Rect{16, 0, 240, 28});
    title->setText(localizedString(caption));
    auto count = std::make_shared<ui::Label>(ui::Rect{264, 0, 78, 28});
    count->accessibilityIdentifier = std::string(LeaguesShowcaseDetailLineupView::typeName) + "." + name;
    row->addSubview(title);
    row->addSubview(count);
    box.addSubview(row);
    group.push_back(row);
    return count;
}

} // namespace

LeaguesShowcaseDetailLineupView::LeaguesShowcaseDetailLineupView(ui::Rect frame) : ui::View(frame) {
    accessibilityIdentifier = typeName;
    goalKeeperLabel = leaguesShowcaseLineupRow(*this, "goalKeeper", "leagues_showcase.goalkeepers", 0, classicLabelViews);
    defenderLabel = leaguesShowcaseLineupRow(*this, "defender", "leagues_showcase.defenders", 28, classicLabelViews);
    midFielderLabel = leaguesShowcaseLineupRow(*this, "midFielder", "leagues_showcase.midfielders", 56, classicLabelViews);
    strikerLabel = leaguesShowcaseLineupRow(*this, "striker", "leagues_showcase.strikers", 84, classicLabelViews);
    velandraGoalKeeperLabel =
        leaguesShowcaseLineupRow(*this, "velandraGoalKeeper", "leagues_showcase.goalkeepers", 0, velandraLabelViews);
    velandraMovementLabel =
        leaguesShowcaseLineupRow(*this, "velandraMovement", "leagues_showcase.outfield_players", 28, velandraLabelViews);
}

void LeaguesShowcaseDetailLineupView::bind(const LeaguesShowcaseDetailLineupViewModel& model) {
    setHidden(model.isHidden);
    auto show = [](const std::weak_ptr<ui::Label>& weak, const std::string& text) {
        if (auto label = weak.lock()) label->setText(text);
    };
    show(goalKeeperLabel, model.goalKeeperText);
    show(defenderLabel, model.defenderText);
    show(midFielderLabel, model.midFielderText);
    show(strikerLabel, model.strikerText);
    show(velandraGoalKeeperLabel, model.velandraGoalKeeperText);
    show(velandraMovementLabel, model.velandraMovementText);
    for (const auto& weak : classicLabelViews)
        if (auto row = weak.lock()) row->setHidden(model.classicRolesHidden);
    for (const auto& weak : velandraLabelViews)
        if (auto row = weak.lock()) row->setHidden(!model.classicRolesHidden);
}

} // namespace drovo
