/*
 * Turns a player, from any of three sources, into the colours, texts and hidden flags of his
 * badge. Each constructor picks one role list by `isVelandra` and passes it to a single filling
 * function, which holds the rules for the three role badges. The disc colour comes from the
 * caller, and the under badge is built apart from just an age and a highlight flag.
 */
#include "Core/Scenes/Shared/Markets/MarketsPlayPlayerViewModel.hpp"

#include <vector>

#include "Core/Scenes/Shared/Markets/MarketsPlayGenericFreeAgent.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayUnderViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayer.hpp"
#include "Platform/UI/TraitCollection.hpp"

namespace drovo {

namespace {

// A named colour resolved for light; clear when the assets lack it.
ui::Color marketsBadgeColor(const std::string& name, double alpha = 1) {
    auto named = ui::Color::lookup(name);
    if (!named) return ui::Color::clear();
    const auto light = named->resolved(ui::UserInterfaceStyle::light);
    return ui::Color(light, light, name).withAlpha(alpha);
}

// Writes all nine badge fields, so a hidden badge ends up clear with an empty text. Two roles in
// Velandra show badges one and two and hide the third; the same two in a classic league show the
// first alone.
void marketsBadgeFill(MarketsPlayPlayerViewModel& model, const std::vector<MarketsPlayerRole>& roles, bool isVelandra) {
    // The first badge stays visible without any role, as a clear box with no text. The emptiness
    // tests below keep roles[0] from being read then.
    model.isFirstRoleContainerHidden = false;
    model.firstRoleContainerColor = roles.empty() ? ui::Color::clear() : color(roles[0]);
    model.firstRoleText = roles.empty() ? "" : abbreviation(roles[0]);
    // Also guards the index: roles[1] is read just when this holds, and roles[2] likewise under
    // `third`.
    const bool second = isVelandra && roles.size() >= 2;
    model.isSecondRoleContainerHidden = !second;
    model.secondRoleContainerColor = second ? color(roles[1]) : ui::Color::clear();
    model.secondRoleText = second ? abbreviation(roles[1]) : "";
    const bool third = isVelandra && roles.size() >= 3;
    model.isThirdRoleContainerHidden = !third;
    model.thirdRoleContainerColor = third ? color(roles[2]) : ui::Color::clear();
    model.thirdRoleText = third ? abbreviation(roles[2]) : "";
}

} // namespace

MarketsPlayPlayerViewModel::MarketsPlayPlayerViewModel(const MarketsPlayer& player, bool isVelandra,
                                                       ui::Color imageContainerColor)
    : id(player.id), imageURL(player.imageURL), playerImageContainerColor(imageContainerColor) {
    // These lists are temporaries converted for this call. They live until it returns, so the
    // filling function may take them by reference but must not keep them.
    marketsBadgeFill(*this, isVelandra ? player.velandraRolesAsMarketsRoles() : player.classicRolesAsMarketsRoles(), isVelandra);
}

MarketsPlayPlayerViewModel::MarketsPlayPlayerViewModel(const MarketsPlayGenericFreeAgent& freeAgent, bool isVelandra,
                                                       ui::Color imageContainerColor)
    : id(freeAgent.id), imageURL(freeAgent.imageURL), playerImageContainerColor(imageContainerColor) {
    marketsBadgeFill(*this, freeAgent.marketsRoles(isVelandra), isVelandra);
}

MarketsPlayPlayerViewModel::MarketsPlayPlayerViewModel(std::int64_t id, std::string imageURL,
                                                       const std::vector<PlayerRole>& classicRoles,
                                                       const std::vector<PlayerRole>& velandraRoles, bool isVelandra,
                                                       ui::Color imageContainerColor)
    : id(id), imageURL(std::move(imageURL)), playerImageContainerColor(imageContainerColor) {
    // The list not picked is ignored. The pick changes the reading too: a first code C gives
    // Centrocampista in a classic league and C in Velandra.
    marketsBadgeFill(*this, isVelandra ? velandraMarketsRoles(velandraRoles) : classicMarketsRoles(classicRoles), isVelandra);
}

ui::Color MarketsPlayPlayerViewModel::defaultImageContainerColor() { return marketsBadgeColor("onSurface", 0.05); }

// An age of 21 gives "U21".
MarketsPlayUnderViewModel::MarketsPlayUnderViewModel(std::int64_t age, bool isHighlighted)
    : text("U" + std::to_string(age)),
      textColor(marketsBadgeColor(isHighlighted ? "onSecondary" : "primary")),
      backgroundColor(marketsBadgeColor(isHighlighted ? "secondary" : "primaryContainer")) {}

} // namespace drovo
