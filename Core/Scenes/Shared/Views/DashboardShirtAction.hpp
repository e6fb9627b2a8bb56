#pragma once
// What the dashboard's shirt popup asks for: the purchase of the team's
// shirt (the shop's cart), the shop, or the trophies page of the store.
namespace drovo {

enum class DashboardShirtAction { buy, goToStore, goToTrophyStore };

} // namespace drovo
