/*
 * Turns role limits and player counts into the texts, colours and error flag of the roster strip.
 * Both constructors hand their limits and a list of counts to marketsStripFill, which picks the
 * roles for the game type and calls marketsStripSlot for each shown one. They differ in the counts
 * used when there is no live model and in whether errors can be switched off.
 */
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterSummaryViewModel.hpp"

#include <array>
#include <vector>

#include "Core/Scenes/Markets/Play/MarketsPlayRosterOptions.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlaySummaryView.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayerRole.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterMarketInfo.hpp"
#include "Platform/UI/TraitCollection.hpp"

namespace drovo {

namespace {

// An unknown name gives a clear colour, so the number would be invisible. Otherwise the light
// variant is passed twice to the new colour, and the alpha is applied last.
ui::Color marketsStripColor(const std::string& name, double alpha) {
    auto named = ui::Color::lookup(name);
    if (!named) return ui::Color::clear();
    const auto light = named->resolved(ui::UserInterfaceStyle::light);
    return ui::Color(light, light, name).withAlpha(alpha);
}

// One shown slot: text, colour and error from the constraint and the count.
bool marketsStripSlot(MarketsPlayRosterSummaryViewModel::Slot& slot, MarketsPlayerRole role,
                      const MarketsPlayRosterConstraint& constraint, std::int64_t count, bool showsErrors) {
    // Slots start hidden, so one that is never passed here stays hidden.
    slot.isHidden = false;
    slot.color = color(role);
    slot.text = abbreviation(role);
    slot.playersNumberText = std::to_string(count);
    bool error = false;
    double alpha = 1;
    using K = MarketsPlayRosterConstraint::Kind;
    // Full alpha marks a count that still needs attention, half alpha one that fits. With a range
    // of 3 to 8, 2 is solid without error, 5 is faded and 9 is an error. With a fixed 3, 2 gives a
    // solid "2/3", 3 a faded "3/3" and 4 an error "4/3".
    switch (constraint.kind) {
    case K::range:
        error = count > constraint.upper;
        alpha = count >= constraint.lower && count <= constraint.upper ? 0.5 : 1.0;
        break;
    case K::fixed:
        slot.playersNumberText += "/" + std::to_string(constraint.lower);
        error = count > constraint.lower;
        alpha = count == constraint.lower ? 0.5 : 1.0;
        break;
    case K::none: break;
    }
    // Cleared before the colour is chosen, so both the colour and the returned flag follow it
    // while the alpha keeps its value.
    if (!showsErrors) error = false;
    slot.playersNumberColor = marketsStripColor(error ? "error" : "onSurface", alpha);
    return error;
}

void marketsStripFill(MarketsPlayRosterSummaryViewModel& model, const MarketsPlayRosterLimits& c,
                      const std::vector<std::int64_t>& counts, bool isVelandra, bool showsErrors) {
    // A list shorter than the number of roles, even an empty one, counts as 0 for the missing
    // places.
    auto count = [&counts](std::size_t index) { return index < counts.size() ? counts[index] : 0; };
    using R = MarketsPlayerRole;
    bool error = false;
    if (isVelandra) {
        // The |= operator does not short-circuit, so the later slots are still filled after one
        // has reported an error.
        error |= marketsStripSlot(model.first, R::Por, c.goalkepersConstraint, count(0), showsErrors);
        error |= marketsStripSlot(model.second, R::MOV, c.movementPlayersConstraint, count(1), showsErrors);
    } else {
        error |= marketsStripSlot(model.first, R::Portiere, c.goalkepersConstraint, count(0), showsErrors);
        error |= marketsStripSlot(model.second, R::Difensore, c.defendersConstraint, count(1), showsErrors);
        error |= marketsStripSlot(model.third, R::Centrocampista, c.midfieldersConstraint, count(2), showsErrors);
        error |= marketsStripSlot(model.fourth, R::Attaccante, c.strikersConstraint, count(3), showsErrors);
    }
    model.hasPlayersError = error;
}

} // namespace

MarketsPlayRosterSummaryViewModel::MarketsPlayRosterSummaryViewModel(
    const MarketsPlayRosterOptions& o, bool isVelandra, const std::optional<MarketsPlaySummaryLiveModel>& liveModel) {
    marketsStripFill(*this, o, liveModel ? liveModel->playersPerRole : o.playersPerRole, isVelandra, true);
}

MarketsPlayRosterSummaryViewModel::MarketsPlayRosterSummaryViewModel(
    const MarketsPlayRosterMarketInfo& info, bool isVelandra,
    const std::optional<MarketsPlaySummaryLiveModel>& liveModel, bool showsErrors) {
    // Without a live model nothing is counted yet.
    marketsStripFill(*this, info, liveModel ? liveModel->playersPerRole : std::vector<std::int64_t>{}, isVelandra, showsErrors);
}

} // namespace drovo
