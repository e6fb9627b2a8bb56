/*
 * Computes the geometry of the pitch tab from the collection's width W; pitch and players scale
 * with it, apart from a few fixed point offsets. For each index the layout object calls section(),
 * which asks the delegate for the type and passes a pitch to the one-team or two-team builder.
 * These place one group per team, made by teamGroup. Items fill the slots in order, so the line
 * order here, reversed for the away side, has to match fieldItemsInLayoutOrder.
 */
#include "Core/Scenes/MatchDetail/New/Screens/Field/MatchDetailFieldLayoutProvider.hpp"

#include <algorithm>
#include <cmath>

#include "Core/Helper/Text/FormationCode.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Field/MatchDetailFieldSectionModel.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Field/MatchDetailFormationLayouts.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/MatchDetailHeaderSupplementaryView.hpp"

namespace drovo {

namespace {

using FieldLayoutDimension = ui::LayoutDimension;
using FieldProviderSectionKind = MatchDetailSharedSectionType::Kind;

// The share of a two-team pitch's height that its players use.
constexpr double fieldPlayersShare = 0.8846153846153846;

// Line weights are doubles, so their total is compared with a tolerance; an exact comparison could
// miss a value through rounding.
bool fieldLayoutNear(double a, double b) { return std::abs(a - b) < 1e-9; }

ui::LayoutGroup fieldFormationGroup(FormationLayout layout, bool isHome, bool isDoubleTeam, double W) {
    auto lines = std::move(layout.linesLayout);
    // The away side's goalkeeper stands at the bottom of the lower half.
    if (!isHome) std::reverse(lines.begin(), lines.end());
    // At least 1, so the division for H is defined even for a layout without lines.
    const double n = static_cast<double>(std::max<std::size_t>(1, lines.size()));
    const double S = totalLineSpace(lines);
    double g = 10, f = 0.85;
    // These totals get tighter gaps and a larger share of the height; the others keep a gap of 10
    // and 85 percent.
    for (double weight : {4.5, 5.0, 5.5, 6.0, 7.0})
        if (fieldLayoutNear(S, weight)) g = 2, f = 0.92;
    // The share equals 2.3 / 2.6, so both branches come to 1.15 * W, which is 460 at W = 400.
    // Players are therefore equally large in one-team and two-team matches.
    const double A = isDoubleTeam ? W * 2.6 * fieldPlayersShare * 0.5 : 1.15 * W;
    // Height of a line of weight 1. At W = 400 with four lines, a total of 4 gives 0.85 * (460 -
    // 30) / 4 = 91.375, and a total of 5 gives 0.92 * (460 - 6) / 5 = 83.536. A zero total gives 0
    // instead of a division by zero.
    const double U = S > 0 ? f * (A - (n - 1) * g) / S : 0;
    // Unit for sideways offsets: the width inside the pitch's side insets divided by the number of
    // lines, not of players. At W = 400 with four lines it is 90.
    const double H = 0.9 * W / n;
    const ui::LayoutItem player{{FieldLayoutDimension::fractionalWidth(1), FieldLayoutDimension::absolute(U)}};

    std::vector<ui::LayoutGroup> lineGroups;
    for (const auto& line : lines) {
        const double k = static_cast<double>(std::max<std::size_t>(1, line.items.size()));
        std::vector<ui::LayoutGroup> slots;
        for (const auto& slot : line.items) {
            // One group per player, so each can have its own offsets; in a line of four each takes
            // a quarter of the width.
            auto group = ui::LayoutGroup::horizontal(
                {FieldLayoutDimension::fractionalWidth(1 / k), FieldLayoutDimension::absolute(U)}, {player});
            const auto& m = slot.offsetMultipliers;
            group.edgeSpacing = {m.leading * H, m.top * U, m.trailing * H, m.bottom * U};
            slots.push_back(std::move(group));
        }
        auto lineGroup = ui::LayoutGroup::horizontalGroups(
            {FieldLayoutDimension::fractionalWidth(1), FieldLayoutDimension::absolute(line.lineSpace * U)}, std::move(slots));
        lineGroup.contentInsets = line.contentInsets;
        lineGroups.push_back(std::move(lineGroup));
    }
    auto formation = ui::LayoutGroup::verticalGroups(
        {FieldLayoutDimension::fractionalWidth(1), FieldLayoutDimension::fractionalHeight(isDoubleTeam ? 0.5 : 1)},
        std::move(lineGroups));
    // Must be the same gap that U was computed with, or the lines would no longer fit the height
    // planned for them.
    formation.interItemSpacing = g;
    formation.flexibleSpacing = true;
    return formation;
}

ui::LayoutBoundarySupplementaryItem fieldSponsorItem(ui::LayoutSize size) {
    ui::LayoutBoundarySupplementaryItem sponsor{size, MatchDetailFieldLayoutProvider::sponsorKind,
                                                ui::LayoutBoundarySupplementaryItem::Alignment::all};
    // The sponsor has the size of the pitch and lies within its bounds, so it adds no height; the
    // negative index keeps it behind the players.
    sponsor.extendsBoundary = false;
    sponsor.zIndex = -1;
    return sponsor;
}

} // namespace

ui::LayoutGroup MatchDetailFieldLayoutProvider::teamGroup(const MatchDetailFieldLayoutFormationState& state, bool isHome,
                                                          bool isDoubleTeam, double W) {
    using State = MatchDetailFieldLayoutFormationState::Kind;
    switch (state.kind) {
    case State::classicAvailable: {
        const auto formation = classicFormationFromRaw(dashedModule(state.formation)).value_or(ClassicFormation::fourFourTwo);
        return fieldFormationGroup(classicFormationLayouts(formation, isHome), isHome, isDoubleTeam, W);
    }
    case State::velandraAvailable: {
        const auto formation = velandraFormationFromRaw(dashedModule(state.formation)).value_or(VelandraFormation::fourFourTwo);
        return fieldFormationGroup(velandraFormationLayouts(formation, isHome), isHome, isDoubleTeam, W);
    }
    case State::unavailable: break;
    }
    // One item for the whole team, to hold the single message that fieldPlayerItems adds for a
    // hidden or unavailable lineup.
    return ui::LayoutGroup::horizontal(
        {FieldLayoutDimension::fractionalWidth(1), FieldLayoutDimension::fractionalHeight(0.5)},
        {ui::LayoutItem{{FieldLayoutDimension::fractionalWidth(1), FieldLayoutDimension::absolute(1.15 * W)}}});
}

ui::LayoutSection MatchDetailFieldLayoutProvider::singleTeamFieldSection(
    double W, const MatchDetailFieldLayoutFormationState& state) const {
    const ui::LayoutSize pitchSize{FieldLayoutDimension::absolute(W), FieldLayoutDimension::absolute(1.45 * W)};
    auto pitch = ui::LayoutGroup::horizontalGroups(pitchSize, {teamGroup(state, true, false, W)});
    const double margin = 0.15 * W;
    // At W = 400 the pitch is 580 high with insets of 100 above and 50 below, which leaves 430 for
    // the lines.
    pitch.contentInsets = {margin + 40, 0.05 * W, margin - 10, 0.05 * W};
    ui::LayoutSection section;
    section.group = std::move(pitch);
    section.boundarySupplementaryItems.push_back(fieldSponsorItem(pitchSize));
    // The negative top inset pulls the pitch up by 50 points, towards the section before it.
    section.contentInsets = {-50, 0, 0, 0};
    return section;
}

ui::LayoutSection MatchDetailFieldLayoutProvider::doubleTeamFieldSection(
    double W, const MatchDetailFieldLayoutFormationState& home,
    const std::optional<MatchDetailFieldLayoutFormationState>& away) const {
    auto homeGroup = teamGroup(home, true, true, W);
    // Together with the away group's top inset this keeps 40 points free around the halfway line.
    homeGroup.contentInsets = {0, 0, 20, 0};
    // A missing away state still yields a group, so the home side keeps to the upper half.
    auto awayGroup = teamGroup(away.value_or(MatchDetailFieldLayoutFormationState::unavailable()), false, true, W);
    awayGroup.contentInsets = {20, 0, 0, 0};
    const ui::LayoutSize pitchSize{FieldLayoutDimension::absolute(W), FieldLayoutDimension::absolute(2.6 * W)};
    auto pitch = ui::LayoutGroup::verticalGroups(pitchSize, {std::move(homeGroup), std::move(awayGroup)});
    // Half of the height the players leave free, 0.15 * W: 60 at W = 400, as on the one-team
    // pitch.
    const double margin = (2.6 * W - 2.6 * W * fieldPlayersShare) / 2;
    pitch.contentInsets = {margin + 40, 0.05 * W, margin - 15, 0.05 * W};
    ui::LayoutSection section;
    section.group = std::move(pitch);
    section.boundarySupplementaryItems.push_back(fieldSponsorItem(pitchSize));
    section.contentInsets = {-50, 0, 0, 0};
    return section;
}

std::optional<ui::LayoutSection> MatchDetailFieldLayoutProvider::section(int index, double W) const {
    // Holding the delegate strongly keeps it alive for the whole call; once it is gone, every
    // index gets an empty section.
    auto owner = delegate.lock();
    if (!owner) return emptySection();
    const auto type = owner->sectionType(index);
    switch (type.kind) {
    case FieldProviderSectionKind::singleTeamField:
        // A pitch type without its model falls through to the empty section.
        if (type.field) return singleTeamFieldSection(W, type.field->homeLayoutState);
        break;
    case FieldProviderSectionKind::doubleTeamField:
        if (type.field) return doubleTeamFieldSection(W, type.field->homeLayoutState, type.field->awayLayoutState);
        break;
    case FieldProviderSectionKind::startersList: break;
    case FieldProviderSectionKind::benchList: return benchSectionLayout(true);
    case FieldProviderSectionKind::header: return headerSectionLayout(false, owner->showsHeaderBackground());
    case FieldProviderSectionKind::footer: return footerSectionLayout();
    case FieldProviderSectionKind::loading: return loadingSectionLayout();
    }
    return emptySection();
}

std::shared_ptr<ui::CollectionViewLayout> MatchDetailFieldLayoutProvider::layout() {
    // The provider must already be owned by a shared_ptr here. The closure holds it weakly, so the
    // layout does not keep it alive and gives no section after it is gone.
    std::weak_ptr<const MatchDetailFieldLayoutProvider> weak = shared_from_this();
    auto layout = std::make_shared<ui::CollectionViewCompositionalLayout>(
        [weak](int index, const ui::LayoutEnvironment& environment) -> std::optional<ui::LayoutSection> {
            auto self = weak.lock();
            if (!self) return std::nullopt;
            // The width is read at each request, so a new container width leads to newly computed
            // sizes.
            return self->section(index, environment.containerSize.width);
        });
    layout->registerDecorationClass<MatchDetailHeaderSupplementaryView>(MatchDetailHeaderSupplementaryView::elementKind);
    return layout;
}

} // namespace drovo
