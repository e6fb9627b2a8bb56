/*
 * Describes a dashboard card as a kind plus a model and answers the list's questions about it.
 * Each maker pairs a kind with its model type through one helper, and the other methods switch on
 * the kind, opening the model only where the answer depends on its content. Identity and equality
 * are separate: identity names the card's place in the list, while equality tells whether two
 * cards count as the same. A new kind therefore needs a decision in each of the switches.
 */
#include "Core/Scenes/Dashboard/Cards/DashboardCollectionCellType.hpp"

#include "Core/Scenes/Dashboard/Cards/DashboardAnimatedInfoCellViewModel.hpp"
#include "Core/Scenes/Dashboard/Cards/DashboardFormCellViewModel.hpp"
#include "Core/Scenes/Shared/Views/DashboardNewsCellViewModel.hpp"

namespace drovo {

namespace {

using CellKind = DashboardCollectionCellType::Kind;
using Model = DashboardCollectionCellType::Model;

// Naming the variant's alternative by T stores the model under exactly the type that
// viewModel<T>() later looks for. T follows from the maker's argument, but nothing checks it
// against the kind, so the makers must pair them correctly.
template <class T>
DashboardCollectionCellType dashboardCard(CellKind kind, std::shared_ptr<const T> model, std::string id = {}) {
    return {kind, Model(std::in_place_type<std::shared_ptr<const T>>, std::move(model)), std::move(id)};
}

// Both cards hold their kind's model and the two agree on the field that names the card.
template <class T, class Field>
bool sameModels(const DashboardCollectionCellType& one, const DashboardCollectionCellType& other, Field T::*field) {
    // viewModel gives null both for another model type and for an empty pointer, so a card without
    // its model equals nothing here, itself included.
    const T* mine = one.viewModel<T>();
    const T* theirs = other.viewModel<T>();
    return mine && theirs && mine->*field == theirs->*field;
}

} // namespace

DashboardCollectionCellType DashboardCollectionCellType::animatedInfo(
    std::shared_ptr<const DashboardAnimatedInfoCellViewModel> m) {
    return dashboardCard(CellKind::animatedInfo, std::move(m));
}
DashboardCollectionCellType DashboardCollectionCellType::doubleTeam(std::shared_ptr<const DashboardDoubleTeamCellViewModel> m,
                                                                    std::string matchId) {
    // The match key travels beside the model, not inside it; identity and equality of team cards
    // read only this key.
    return dashboardCard(CellKind::doubleTeam, std::move(m), std::move(matchId));
}
DashboardCollectionCellType DashboardCollectionCellType::form(std::shared_ptr<const DashboardFormCellViewModel> m) {
    return dashboardCard(CellKind::form, std::move(m));
}
DashboardCollectionCellType DashboardCollectionCellType::news(std::shared_ptr<const DashboardNewsCellViewModel> m) {
    return dashboardCard(CellKind::news, std::move(m));
}
DashboardCollectionCellType DashboardCollectionCellType::serieA(std::shared_ptr<const DashboardLiveSerieACellViewModel> m) {
    return dashboardCard(CellKind::serieA, std::move(m));
}
DashboardCollectionCellType DashboardCollectionCellType::singleTeam(std::shared_ptr<const DashboardTeamCellViewModel> m,
                                                                    std::string matchId) {
    return dashboardCard(CellKind::singleTeam, std::move(m), std::move(matchId));
}
DashboardCollectionCellType DashboardCollectionCellType::winner(std::shared_ptr<const DashboardCompetitionWinCellViewModel> m) {
    return dashboardCard(CellKind::winner, std::move(m));
}
DashboardCollectionCellType DashboardCollectionCellType::winningMatch(std::shared_ptr<const DashboardMatchWinViewModel> m) {
    return dashboardCard(CellKind::winningMatch, std::move(m));
}
DashboardCollectionCellType DashboardCollectionCellType::sponsor(std::shared_ptr<const DashboardSponsorCardCellViewModel> m) {
    return dashboardCard(CellKind::sponsor, std::move(m));
}
DashboardCollectionCellType DashboardCollectionCellType::endingCompetitionShop(
    std::shared_ptr<const DashboardEndGameCellViewModel> m) {
    return dashboardCard(CellKind::endingCompetitionShop, std::move(m));
}
DashboardCollectionCellType DashboardCollectionCellType::tvShow(std::shared_ptr<const DashboardTvShowCellViewModel> m) {
    return dashboardCard(CellKind::tvShow, std::move(m));
}
DashboardCollectionCellType DashboardCollectionCellType::twitch(std::shared_ptr<const DashboardTwitchCellViewModel> m) {
    return dashboardCard(CellKind::twitch, std::move(m));
}

// Single and double team cards of one match share an identity, yet they compare unequal because
// their kinds differ. Kinds that reach the default, form among them, all return the same empty
// text, so it cannot tell them apart.
std::string DashboardCollectionCellType::identity() const {
    switch (kind) {
    case CellKind::animatedInfo: return "info";
    case CellKind::doubleTeam:
    case CellKind::singleTeam: return teamCardId;
    case CellKind::news: {
        const auto* news = viewModel<DashboardNewsCellViewModel>();
        // A news id of 42 gives "42"; a card without its model falls back to the empty text.
        return news ? std::to_string(news->id) : "";
    }
    case CellKind::serieA: return "serie_a";
    case CellKind::endingSeason: return "ending_season";
    default: return "";
    }
}

// News and serieA have a key here although fixedHeight also gives them a height.
int DashboardCollectionCellType::sizeSampleKey() const {
    switch (kind) {
    case CellKind::animatedInfo: return 1;
    case CellKind::doubleTeam: return 2;
    case CellKind::singleTeam: return 3;
    case CellKind::news: return 4;
    case CellKind::serieA: return 5;
    // Shared by all remaining kinds, so it means no sample card and must not be used as a key.
    default: return -1;
    }
}

// An empty result tells the caller to measure; the three kinds that give one all have a key in
// sizeSampleKey, and a new measured kind needs both.
std::optional<double> DashboardCollectionCellType::fixedHeight(ui::UserInterfaceIdiom idiom) const {
    switch (kind) {
    case CellKind::animatedInfo:
    case CellKind::doubleTeam:
    case CellKind::singleTeam: return std::nullopt;
    case CellKind::form: return 147;
    case CellKind::news: return 70;
    case CellKind::serieA: return 110;
    case CellKind::winner: return 474;
    case CellKind::winningMatch:
    case CellKind::sponsor:
    case CellKind::twitch: return 80;
    // The only kind whose height depends on the device: 450 on a pad, 347 elsewhere.
    case CellKind::endingCompetitionShop: return idiom == ui::UserInterfaceIdiom::pad ? 450 : 347;
    case CellKind::tvShow: return 173;
    // Equals the height that DashboardAppsCell::registerLayout draws its card at.
    case CellKind::apps: return 192;
    case CellKind::endingSeason: return 105;
    case CellKind::legaSerieA: return 135;
    }
    return std::nullopt;
}

// The names are written out as text, so renaming a card class means changing its entry here too,
// or the identifier no longer matches the registered layout.
std::string DashboardCollectionCellType::cellIdentifier() const {
    switch (kind) {
    case CellKind::animatedInfo: {
        const auto* info = viewModel<DashboardAnimatedInfoCellViewModel>();
        // The one kind with two views: the model's isInfoLive selects the live one, and a missing
        // model falls back to the ordinary card.
        return info && info->isInfoLive ? "DashboardLiveAnimatedInfoCell" : "DashboardAnimatedInfoCell";
    }
    case CellKind::doubleTeam: return "DashboardTwoTeamCell";
    case CellKind::form: return "DashboardFormCell";
    case CellKind::news: return "DashboardNewsCell";
    case CellKind::serieA: return "DashboardLiveSerieACell";
    case CellKind::singleTeam: return "DashboardTeamCell";
    case CellKind::winner: return "DashboardCompetitionWinCell";
    case CellKind::winningMatch: return "DashboardMatchWinCell";
    case CellKind::sponsor: return "DashboardSponsorCardCell";
    case CellKind::endingCompetitionShop: return "DashboardEndGameCell";
    case CellKind::tvShow: return "DashboardTvShowCell";
    case CellKind::twitch: return "DashboardTwitchCell";
    case CellKind::apps: return "DashboardAppsCell";
    case CellKind::endingSeason: return "DashboardEndedSeasonCell";
    case CellKind::legaSerieA: return "DashboardLegaSerieACell";
    }
    return "";
}

// Different kinds are never equal, so the cases below can assume that both cards are of the same
// kind.
bool DashboardCollectionCellType::operator==(const DashboardCollectionCellType& other) const {
    if (kind != other.kind) return false;
    switch (kind) {
    // Compares the animation's name and not the title or header, so two models that differ only in
    // those count as the same card.
    case CellKind::animatedInfo: return sameModels(*this, other, &DashboardAnimatedInfoCellViewModel::animationName);
    case CellKind::doubleTeam:
    // The key alone decides: two cards of the same kind and match are equal even when their models
    // are different objects.
    case CellKind::singleTeam: return teamCardId == other.teamCardId;
    case CellKind::form: return sameModels(*this, other, &DashboardFormCellViewModel::id);
    case CellKind::news: return sameModels(*this, other, &DashboardNewsCellViewModel::id);
    // Nothing in the card is compared: any two serieA cards are equal whatever their models hold,
    // and endingSeason has no model.
    case CellKind::serieA:
    case CellKind::endingSeason: return true;
    // Takes in winner, sponsor, apps and the other kinds not listed above; comparing such a card
    // with its own copy also gives false.
    default: return false;
    }
}

} // namespace drovo
