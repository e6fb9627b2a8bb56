/*
 * Formats role counts into texts and shows them in one stack of six rows, four classic and two
 * Velandra. The rows are built once in the constructor and recorded in two groups of weak
 * pointers; bind then fills the six counts and hides one group. The view's subview tree owns the
 * rows and labels, so bind locks each pointer before using it.
 */
#include "Core/Scenes/CreateLeague/Showcase/LeaguesShowcaseDetailLineupView.hpp"

#include <algorithm>

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Scenes/CreateLeague/Showcase/LeaguesShowcaseDetailLineupViewModel.hpp"
#include "Core/View/Layout.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/StackView.hpp"

namespace drovo {

LeaguesShowcaseDetailLineupViewModel::LeaguesShowcaseDetailLineupViewModel(const std::vector<std::int64_t>& counts,
                                                                           LeagueType gameType) {
    // Both role sets are filled from the same numbers whatever the game type: {2, 5} gives
    // goalkeepers 2, defenders 5, midfielders and strikers 0, and on the Velandra side goalkeepers
    // 2 and movement 5. The flag below picks which set is shown.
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
    // std::all_of is true for an empty range, so without the empty check a league with no
    // structure would count as unlimited. {} and {0, 3} give false, {0, 0} gives true.
    return !counts.empty() && std::all_of(counts.begin(), counts.end(), [](std::int64_t n) { return n == 0; });
}

namespace {

// One role row (caption and count) of the box; the count label is returned.
std::shared_ptr<ui::Label> leaguesShowcaseLineupRow(ui::StackView& box, const std::string& name, const std::string& caption,
                                                    std::vector<std::weak_ptr<ui::View>>& group,
                                                    std::source_location where = std::source_location::current()) {
    // `where` is evaluated at the call site, so the identifiers and constraints made here are
    // given the caller's line rather than one in this helper.
    auto row = std::make_shared<ui::View>();
    row->accessibilityIdentifier =
        ui::Identifier::Set(std::string(LeaguesShowcaseDetailLineupView::typeName) + "." + name + "Row", where);
    auto title = std::make_shared<ui::Label>();
    title->setText(localizedString(caption));
    auto count = std::make_shared<ui::Label>();
    count->accessibilityIdentifier =
        ui::Identifier::Set(std::string(LeaguesShowcaseDetailLineupView::typeName) + "." + name, where);
    count->textAlignment = ui::TextAlignment::right;
    // The count keeps its natural width and the caption takes what is left: in a row 300 wide, a
    // count 20 wide spans 264 to 284, so the caption must end by 256.
    count->setContentHuggingPriority(ui::LayoutPriority::required, ui::LayoutConstraintAxis::horizontal);
    row->addSubview(title);
    row->addSubview(count);
    // The caption from the leading edge, the count at the trailing one.
    layout::activate({
        layout::heightOf(*row, 28, layout::required, where),
        layout::edgesTo(*title, *row, {0, 16, 0, 0}, layout::edges::leading | layout::edges::centerY, where),
        layout::atMost(title->trailingAnchor(), count->leadingAnchor(), -8, where),
        layout::edgesTo(*count, *row, {0, 0, 0, 16}, layout::edges::trailing | layout::edges::centerY, where),
    });
    box.addArrangedSubview(row);
    group.push_back(row);
    return count;
}

} // namespace

LeaguesShowcaseDetailLineupView::LeaguesShowcaseDetailLineupView(ui::Rect frame) : ui::View(frame) {
    accessibilityIdentifier = typeName;
    auto rows = layout::column(0, {});
    // Pinned by constraints (the box is as tall as its shown rows): made here,
    // in the box's own constructor, they name it and its subview.
    addSubview(rows);
    layout::activate({
        layout::edgesTo(*rows, *this),
    });
    goalKeeperLabel = leaguesShowcaseLineupRow(*rows, "goalKeeper", "leagues_showcase.goalkeepers", classicLabelViews);
    defenderLabel = leaguesShowcaseLineupRow(*rows, "defender", "leagues_showcase.defenders", classicLabelViews);
    midFielderLabel = leaguesShowcaseLineupRow(*rows, "midFielder", "leagues_showcase.midfielders", classicLabelViews);
    strikerLabel = leaguesShowcaseLineupRow(*rows, "striker", "leagues_showcase.strikers", classicLabelViews);
    velandraGoalKeeperLabel =
        leaguesShowcaseLineupRow(*rows, "velandraGoalKeeper", "leagues_showcase.goalkeepers", velandraLabelViews);
    velandraMovementLabel =
        leaguesShowcaseLineupRow(*rows, "velandraMovement", "leagues_showcase.outfield_players", velandraLabelViews);
}

void LeaguesShowcaseDetailLineupView::bind(const LeaguesShowcaseDetailLineupViewModel& model) {
    // Hides the whole box for an unlimited league; the view shown in its place is not handled
    // here.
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
    // One flag drives both groups in opposite ways, so one role set shows at a time.
    for (const auto& weak : classicLabelViews)
        if (auto row = weak.lock()) row->setHidden(model.classicRolesHidden);
    for (const auto& weak : velandraLabelViews)
        if (auto row = weak.lock()) row->setHidden(!model.classicRolesHidden);
}

} // namespace drovo
