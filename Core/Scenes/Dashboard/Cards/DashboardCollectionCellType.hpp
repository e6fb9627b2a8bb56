#pragma once
// One card of the dashboard: its kind and the model that fills it, the card
// view and reuse identifier it is shown in, its height, its identity in the
// sectioned list and when two cards count as the same.
#include <memory>
#include <optional>
#include <string>

#include "CoreExport.hpp"
#include "Platform/UI/TraitCollection.hpp"

namespace drovo {

struct DashboardAnimatedInfoCellViewModel;
class DashboardDoubleTeamCellViewModel;
struct DashboardFormCellViewModel;
struct DashboardNewsCellViewModel;
struct DashboardLiveSerieACellViewModel;
struct DashboardTeamCellViewModel;
struct DashboardCompetitionWinCellViewModel;
class DashboardMatchWinViewModel;
struct DashboardSponsorCardCellViewModel;
struct DashboardEndGameCellViewModel;
struct DashboardTvShowCellViewModel;
struct DashboardTwitchCellViewModel;

struct CORE_EXPORT DashboardCollectionCellType {
    enum class Kind {
        animatedInfo,
        doubleTeam,
        form,
        news,
        serieA,
        singleTeam,
        winner,
        winningMatch,
        sponsor,
        endingCompetitionShop,
        tvShow,
        twitch,
        apps,
        endingSeason,
        legaSerieA
    };
    Kind kind = Kind::apps;
    // The one model of the kind (none for apps, endingSeason and legaSerieA).
    std::shared_ptr<const void> model;
    // The team cards' fantasy match key (their identity).
    std::string teamCardId;

    template <class T>
    const T* viewModel() const {
        return static_cast<const T*>(model.get());
    }

    static DashboardCollectionCellType animatedInfo(std::shared_ptr<const DashboardAnimatedInfoCellViewModel> m);
    static DashboardCollectionCellType doubleTeam(std::shared_ptr<const DashboardDoubleTeamCellViewModel> m, std::string matchId);
    static DashboardCollectionCellType form(std::shared_ptr<const DashboardFormCellViewModel> m);
    static DashboardCollectionCellType news(std::shared_ptr<const DashboardNewsCellViewModel> m);
    static DashboardCollectionCellType serieA(std::shared_ptr<const DashboardLiveSerieACellViewModel> m);
    static DashboardCollectionCellType singleTeam(std::shared_ptr<const DashboardTeamCellViewModel> m, std::string matchId);
    static DashboardCollectionCellType winner(std::shared_ptr<const DashboardCompetitionWinCellViewModel> m);
    static DashboardCollectionCellType winningMatch(std::shared_ptr<const DashboardMatchWinViewModel> m);
    static DashboardCollectionCellType sponsor(std::shared_ptr<const DashboardSponsorCardCellViewModel> m);
    static DashboardCollectionCellType endingCompetitionShop(std::shared_ptr<const DashboardEndGameCellViewModel> m);
    static DashboardCollectionCellType tvShow(std::shared_ptr<const DashboardTvShowCellViewModel> m);
    static DashboardCollectionCellType twitch(std::shared_ptr<const DashboardTwitchCellViewModel> m);
    static DashboardCollectionCellType apps() { return {Kind::apps, nullptr, {}}; }
    static DashboardCollectionCellType endingSeason() { return {Kind::endingSeason, nullptr, {}}; }
    static DashboardCollectionCellType legaSerieA() { return {Kind::legaSerieA, nullptr, {}}; }

    // "info", the team cards' match key, the news id in decimal, "serie_a",
    // "ending_season"; "" for the others.
    std::string identity() const;
    // The key of the one sample card kept for measuring: 1 to 5 for the
    // measured and news and live kinds, -1 for the others.
    int sizeSampleKey() const;
    // The fixed height; none for the kinds measured on a sample card.
    std::optional<double> fixedHeight(ui::UserInterfaceIdiom idiom) const;
    // The card view's class, layout file and reuse identifier.
    std::string cellIdentifier() const;
    // Promotional and one-off cards are never equal, not even to themselves.
    bool operator==(const DashboardCollectionCellType& other) const;
};

} // namespace drovo
