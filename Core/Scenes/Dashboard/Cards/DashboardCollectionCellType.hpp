#pragma once
// One card of the dashboard: its kind and the model that fills it, the card
// view and reuse identifier it is shown in, its height, its identity in the
// sectioned list and when two cards count as the same.
#include <memory>
#include <optional>
#include <string>
#include <variant>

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
    // The cases' models, in the cases' order; none for apps, endingSeason and legaSerieA.
    using Model =
        std::variant<std::monostate, std::shared_ptr<const DashboardAnimatedInfoCellViewModel>,
                     std::shared_ptr<const DashboardDoubleTeamCellViewModel>, std::shared_ptr<const DashboardFormCellViewModel>,
                     std::shared_ptr<const DashboardNewsCellViewModel>, std::shared_ptr<const DashboardLiveSerieACellViewModel>,
                     std::shared_ptr<const DashboardTeamCellViewModel>,
                     std::shared_ptr<const DashboardCompetitionWinCellViewModel>,
                     std::shared_ptr<const DashboardMatchWinViewModel>, std::shared_ptr<const DashboardSponsorCardCellViewModel>,
                     std::shared_ptr<const DashboardEndGameCellViewModel>, std::shared_ptr<const DashboardTvShowCellViewModel>,
                     std::shared_ptr<const DashboardTwitchCellViewModel>>;
    Kind kind = Kind::apps;
    // The one model of the kind, made by the kind's maker below.
    Model model;
    // The team cards' fantasy match key (their identity).
    std::string teamCardId;

    // The kind's model; none when the card holds another model (or none).
    template <class T>
    const T* viewModel() const {
        const auto* held = std::get_if<std::shared_ptr<const T>>(&model);
        return held ? held->get() : nullptr;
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
    static DashboardCollectionCellType apps() { return {Kind::apps, {}, {}}; }
    static DashboardCollectionCellType endingSeason() { return {Kind::endingSeason, {}, {}}; }
    static DashboardCollectionCellType legaSerieA() { return {Kind::legaSerieA, {}, {}}; }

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
