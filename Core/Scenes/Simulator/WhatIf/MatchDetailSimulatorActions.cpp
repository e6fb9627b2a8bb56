/*
 * Builds the edit screen's actions and decides when two of them are equal. Each factory sets the
 * kind and the fields that belong to it, and leaves the rest at their defaults. Equality relies on
 * that: it compares the kinds first, then only the fields that kind uses.
 */
#include "Core/Scenes/Simulator/WhatIf/MatchDetailSimulatorActions.hpp"

#include "Core/Scenes/Shared/Projections/ProjectionsInfoResultCoding.hpp"
#include "Platform/Foundation/JsonCoding.hpp"

namespace drovo {

MatchDetailSimulatorEditActions MatchDetailSimulatorEditActions::editPlayer(std::int64_t id) {
    MatchDetailSimulatorEditActions action;
    action.kind = Kind::editPlayer;
    action.playerId = id;
    return action;
}

MatchDetailSimulatorEditActions MatchDetailSimulatorEditActions::updatePlayer(ProjectionsInfoPlayer player) {
    MatchDetailSimulatorEditActions action;
    action.kind = Kind::updatePlayer;
    action.player = std::move(player);
    return action;
}

MatchDetailSimulatorEditActions MatchDetailSimulatorEditActions::showToast(ToastView::ToastType type, std::string text) {
    MatchDetailSimulatorEditActions action;
    action.kind = Kind::showToast;
    action.toastType = type;
    action.text = std::move(text);
    return action;
}

MatchDetailSimulatorEditActions MatchDetailSimulatorEditActions::showResults(ProjectionsInfoResult result) {
    MatchDetailSimulatorEditActions action;
    action.kind = Kind::showResults;
    // Held through a pointer to const, so copies of the action share one result instead of copying
    // it.
    action.result = std::make_shared<const ProjectionsInfoResult>(std::move(result));
    return action;
}

MatchDetailSimulatorEditActions MatchDetailSimulatorEditActions::simulate() {
    MatchDetailSimulatorEditActions action;
    action.kind = Kind::simulate;
    return action;
}

// Nothing to set: a default-built action already has the kind refreshData.
MatchDetailSimulatorEditActions MatchDetailSimulatorEditActions::refreshData() { return {}; }

bool MatchDetailSimulatorEditActions::operator==(const MatchDetailSimulatorEditActions& other) const {
    if (kind != other.kind) return false;
    switch (kind) {
    case Kind::editPlayer: return playerId == other.playerId;
    case Kind::updatePlayer: return player == other.player;
    case Kind::showToast: return toastType == other.toastType && text == other.text;
    case Kind::showResults:
        // Two nulls are equal, one null is not. Past this line both pointers can be dereferenced,
        // and results built separately still match by content.
        if (!result || !other.result) return result == other.result;
        return fnd::json::equal(*result, *other.result);
    case Kind::simulate:
    case Kind::refreshData: return true;
    }
    return false;
}

} // namespace drovo
