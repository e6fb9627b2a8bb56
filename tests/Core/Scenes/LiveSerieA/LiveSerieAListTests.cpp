// The live round: sections and their order, the rows' values, the no-data
// text, taps, the detail that follows the list, and the poller's life with
// the standalone screen.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Core/Network/ResponseWrapper.hpp"
#include "Core/Persistence/Schemas/Players/RLM_Squadre.hpp"
#include "Core/Scenes/LiveSerieA/Detail/Lineups/LiveSerieADetailLineupsController.hpp"
#include "Core/Scenes/LiveSerieA/Detail/LiveSerieADetailController.hpp"
#include "Core/Scenes/LiveSerieA/Detail/LiveSerieADetailViewModel.hpp"
#include "Core/Scenes/LiveSerieA/Detail/ScoreSheet/LiveSerieADetailScoreSheetController.hpp"
#include "Core/Scenes/LiveSerieA/Detail/ScoreSheet/LiveSerieADetailScoreSheetViewModel.hpp"
#include "Core/Scenes/LiveSerieA/LiveSerieACell.hpp"
#include "Core/Scenes/LiveSerieA/LiveSerieACellViewModel.hpp"
#include "Core/Scenes/LiveSerieA/LiveSerieAController.hpp"
#include "Core/Scenes/LiveSerieA/LiveSerieATimeBar.hpp"
#include "Core/Scenes/LiveSerieA/LiveSerieAViewModel.hpp"
#include "Core/Scenes/Shared/Live/LiveDataSource.hpp"
#include "Core/Scenes/Shared/Live/LiveSerieAModel.hpp"
#include "Core/Scenes/Shared/Live/MatchDetailStaticModel.hpp"
#include "LiveSerieATestSupport.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Platform/Foundation/TimeZone.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/UI/BarAppearance.hpp"
#include "Platform/UI/Bitmap.hpp"
#include "Platform/UI/ImageCodec.hpp"
#include "Platform/UI/NavigationItem.hpp"
#include "Platform/UI/Screen.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/TableView.hpp"

namespace drovo::test {
namespace {

using S = LiveSerieAStatus;

// A data source whose envelopes the test hands over.
class FixedLiveDataSource : public LiveDataSource {
public:
    // Empty until the first publish, whereas the relay holds an empty envelope from the start. A
    // view model can thus tell no answer yet from an answer without data.
    std::optional<LiveEnvelope> currentResponse() const override { return current; }
    // The relay is returned by value, and the tests count on a copy sharing its stream with the
    // member, or later calls to publish() would not reach the screens.
    rx::BehaviorRelay<LiveEnvelope> liveRelay() const override { return relay; }
    // The current envelope is stored before the relay emits, so a subscriber that asks for
    // currentResponse() during the emission sees the same data it was just given.
    void publish(std::vector<LiveSerieAPlayer> players, std::vector<LiveSerieAModel> matches) {
        LiveEnvelope envelope = LiveNetworkDataSource::emptyEnvelope();
        envelope.data = LiveResponse{std::move(players), std::move(matches)};
        current = envelope;
        relay.accept(envelope);
    }
    std::optional<LiveEnvelope> current;
    rx::BehaviorRelay<LiveEnvelope> relay{LiveNetworkDataSource::emptyEnvelope()};
};

// Club ids and status are what place a match in its section; the names are left out because the
// rows take them from the stored clubs.
LiveSerieAModel liveMatch(std::int64_t home, std::int64_t away, S status, const std::string& date = "2024-03-09T17:00:00",
                          std::int64_t homeGoals = 0, std::int64_t awayGoals = 0) {
    LiveSerieAModel m;
    m.homeTeamId = home;
    m.awayTeamId = away;
    m.status = status;
    m.formalStartingDate = date;
    m.homeTeamGoals = homeGoals;
    m.awayTeamGoals = awayGoals;
    return m;
}

// An id and a club are enough for counting: a player counts for a fantasy team by his id and for a
// side of the match by his club.
LiveSerieAPlayer livePlayer(std::int64_t id, std::int64_t club) {
    LiveSerieAPlayer p;
    p.id = id;
    p.teamId = club;
    return p;
}

MatchDetailTeam fantasyTeam(std::int64_t id, const std::vector<std::int64_t>& players) {
    MatchDetailTeam team;
    team.id = id;
    for (auto player : players) team.players.push_back({player, 0});
    return team;
}

class LiveSerieAList : public LiveSerieATest {
protected:
    // Rows and detail take names, abbreviations and logos from here, so a club that is not stored
    // shows empty texts. The light and the dark logo have different addresses, which lets a test
    // tell them apart.
    static void storeClub(std::int64_t id, const std::string& name, const std::string& abbreviation) {
        auto club = std::make_shared<RLM_Squadre>();
        club->id_s = id;
        club->s = name;
        club->sigla = abbreviation;
        club->img = "https://img.example/clubs/" + abbreviation + ".png";
        club->darkImg = "https://img.example/clubs/dark/" + abbreviation + ".png";
        club->st = "Stadio " + name;
        RealmManager::shared().saveObject(club);
    }
    // The fantasy match of teams 21 (home) and 22 (away) with their line-ups.
    static LiveSerieAFantasyMatch fantasyMatch(const std::vector<std::int64_t>& home, const std::vector<std::int64_t>& away) {
        auto model = std::make_shared<MatchDetailStaticModel>();
        // These are team ids and must agree with the details below. The tests also use 21 and 22
        // as player ids, which is a separate numbering.
        model->teamIdentifiers = {21, 22};
        model->firstTeamDetail = fantasyTeam(21, home);
        model->secondTeamDetail = fantasyTeam(22, away);
        return model;
    }
    // Matches are recognised by their home club's name, so a test has to store the clubs first or
    // the entries are all empty.
    static std::vector<std::string> homeNames(const LiveSerieASection& section) {
        std::vector<std::string> out;
        for (const auto& cell : section.items) out.push_back(cell.homeTeamName);
        return out;
    }

    // A null model leaves the controller to provide its own, which then fetches from the test
    // server; the other tests pass one over the fixed source.
    void showList(std::shared_ptr<LiveSerieAViewModel> model) {
        list = std::make_shared<LiveSerieAController>(std::move(model));
        show(list);
    }
    std::shared_ptr<ui::TableView> table() const { return list->tableView.lock(); }
    // Gives null when there is no cell or it is of another kind, so check the result before using
    // it. Ask again after a publish instead of keeping an earlier cell.
    std::shared_ptr<LiveSerieACell> row(int section, int item) const {
        return std::dynamic_pointer_cast<LiveSerieACell>(table()->cellForRow({section, item}));
    }
    std::shared_ptr<ui::ViewController> top() const { return navigation->topViewController(); }

    std::shared_ptr<FixedLiveDataSource> source = std::make_shared<FixedLiveDataSource>();
    // Starts without a fantasy match, which the list accepts: the rows then simply have nothing to
    // count.
    rx::BehaviorRelay<LiveSerieAFantasyMatch> fantasy{nullptr};
    std::shared_ptr<LiveSerieAController> list;
};

// The matches go in mixed up, so neither the order of the sections nor the order inside them can
// come from the input.
TEST_F(LiveSerieAList, FiveSectionsInStateOrderSortedByKickOffThenHomeClub) {
    storeClub(1, "Atalanta", "ATA");
    storeClub(3, "Bologna", "BOL");
    storeClub(5, "Cagliari", "CAG");
    storeClub(7, "Empoli", "EMP");
    const std::string saturday = "2024-03-09T14:00:00", sunday = "2024-03-10T19:45:00";
    auto sections = LiveSerieAViewModel::sections(
        {},
        {liveMatch(5, 6, S::endedGame, saturday), liveMatch(1, 2, S::endedGame, sunday), liveMatch(3, 4, S::endedGame, sunday),
         liveMatch(7, 8, S::notStarted, sunday), liveMatch(3, 4, S::notStarted, saturday), liveMatch(1, 2, S::halfTime),
         liveMatch(5, 6, S::suspended), liveMatch(7, 8, S::postponed, "not a date")},
        nullptr);
    ASSERT_EQ(sections.size(), 5u);
    using M = LiveSerieASectionModel;
    // The positions are fixed, which the taps and row checks of the other tests rely on: 0
    // playing, 1 ended, 2 to be played, 3 suspended, 4 postponed. Half time counts as playing.
    EXPECT_EQ(sections[0].model, M::playing);
    EXPECT_EQ(sections[1].model, M::ended);
    EXPECT_EQ(sections[2].model, M::toBePlayed);
    EXPECT_EQ(sections[3].model, M::suspended);
    EXPECT_EQ(sections[4].model, M::postponed);
    EXPECT_EQ(homeNames(sections[0]), (std::vector<std::string>{"Atalanta"}));
    // Ended: latest first, a tie by home club; to be played: earliest first.
    EXPECT_EQ(homeNames(sections[1]), (std::vector<std::string>{"Atalanta", "Bologna", "Cagliari"}));
    EXPECT_EQ(homeNames(sections[2]), (std::vector<std::string>{"Bologna", "Empoli"}));
    // A date that cannot be read does not drop the match.
    EXPECT_EQ(homeNames(sections[4]), (std::vector<std::string>{"Empoli"}));

    // An unreadable kick-off counts as now: before past kick-offs among ended
    // matches, before future ones among matches to be played.
    auto now =
        LiveSerieAViewModel::sections({},
                                      {liveMatch(1, 2, S::endedGame, "2023-12-30T12:00:00"), liveMatch(3, 4, S::endedGame, "??"),
                                       liveMatch(5, 6, S::notStarted, "2024-02-01T12:00:00"), liveMatch(7, 8, S::notStarted, "")},
                                      nullptr);
    // The virtual clock starts just after 2024-01-01, so 2023-12-30 lies before now and 2024-02-01
    // after it. Latest first puts now ahead of the past date, earliest first puts it ahead of the
    // future one. Dates on the same side of the clock would not show this.
    EXPECT_EQ(homeNames(now[1]), (std::vector<std::string>{"Bologna", "Atalanta"}));
    EXPECT_EQ(homeNames(now[2]), (std::vector<std::string>{"Empoli", "Cagliari"}));

    // Without matches there are no sections at all, not five empty ones. The screen's no-data text
    // goes with this case.
    EXPECT_TRUE(LiveSerieAViewModel::sections({livePlayer(1, 1)}, {}, nullptr).empty());
}

TEST_F(LiveSerieAList, ARowShowsTheStoredClubsAndCountsTheFantasyTeamsPlayers) {
    // The kick-off text has no zone and is read as UTC, so 17:00 becomes 18:00 in Rome in early
    // March, before summer time. The zone is set for the whole process and must be put back.
    fnd::TimeZone::setCurrent(fnd::TimeZone::named("Europe/Rome"));
    storeClub(1, "Roma", "ROM");
    const std::vector<LiveSerieAPlayer> players{livePlayer(11, 1), livePlayer(12, 1), livePlayer(13, 1),
                                                livePlayer(14, 1), livePlayer(21, 2), livePlayer(22, 2)};
    // Player 99 is in the fantasy line-up but not among the live players, so he must not be
    // counted. Player 22 is live but in neither fantasy team.
    auto fantasy = fantasyMatch({11, 12, 13, 99}, {14, 21});
    auto sections =
        LiveSerieAViewModel::sections(players, {liveMatch(1, 2, S::notStarted, "2024-03-09T17:00:00", 3, 1)}, fantasy);
    // The zone can be reset before the checks because the row formats its date when it is built,
    // not when it is read.
    fnd::TimeZone::setCurrent(std::nullopt);
    const auto& cell = sections.at(2).items.at(0);
    EXPECT_EQ(cell.homeTeamName, "Roma");
    EXPECT_EQ(cell.stadiumName, "Stadio Roma");
    EXPECT_EQ(cell.homeTeamLogo, "https://img.example/clubs/ROM.png");
    EXPECT_EQ(cell.awayTeamName, "") << "the live file's names are not shown";
    EXPECT_EQ(cell.awayTeamLogo, "");
    // The goals are 3 and 1, but a match not started shows only a dash.
    EXPECT_EQ(cell.score, "-");
    EXPECT_EQ(cell.startingDate, "09/03/24 - 18:00");
    EXPECT_FALSE(cell.isStartingDateHidden);
    // In these names the first side is the club and the second the fantasy team. Home club 1 has
    // 11, 12 and 13 in the fantasy home team and 14 in the away one, so 3 and 1; away club 2 has
    // only 21, in the away team, so 0 and 1.
    EXPECT_EQ(cell.homeTeamHomePlayers, 3);
    EXPECT_EQ(cell.awayTeamHomePlayers, 0);
    EXPECT_EQ(cell.homeTeamAwayPlayers, 1);
    EXPECT_EQ(cell.awayTeamAwayPlayers, 1);
    EXPECT_FALSE(cell.fantaHomeTeamLogoURL) << "team 21 is not stored";

    // The date is shown only before the start and after the end; suspended and postponed matches
    // hide it as well as those in play.
    const std::pair<S, bool> hidden[] = {{S::notStarted, false}, {S::firstTime, true}, {S::halfTime, true}, {S::secondTime, true},
                                         {S::endedGame, false},  {S::suspended, true}, {S::postponed, true}};
    for (const auto& [status, isHidden] : hidden)
        EXPECT_EQ(LiveSerieACellViewModel(liveMatch(1, 2, status), {}, {}, nullptr, nullptr).isStartingDateHidden, isHidden);
    EXPECT_EQ(LiveSerieACellViewModel(liveMatch(1, 2, S::postponed), {}, {}, nullptr, nullptr).score, "0 - 0");
    // An unreadable date is treated as now for sorting, but the row shows no text rather than
    // today's date.
    EXPECT_EQ(LiveSerieACellViewModel(liveMatch(1, 2, S::endedGame, ""), {}, {}, nullptr, nullptr).startingDate, "");
}

TEST_F(LiveSerieAList, TheScreenShowsTheRoundHidesCountersAtHalfTimeAndOpensStartedMatches) {
    storeClub(1, "Roma", "ROM");
    storeClub(2, "Lazio", "LAZ");
    storeClub(3, "Milan", "MIL");
    storeClub(4, "Inter", "INT");
    fantasy.accept(fantasyMatch({11, 12}, {21}));
    // The view model is built before anything is published, so the rows below can only come from
    // the relay.
    showList(std::make_shared<LiveSerieAViewModel>(source, fantasy.asObservable()));
    const std::vector<LiveSerieAPlayer> players{livePlayer(11, 1), livePlayer(12, 1), livePlayer(21, 2)};
    source->publish(players, {liveMatch(1, 2, S::halfTime, "2024-03-09T17:00:00", 1, 0),
                              liveMatch(3, 4, S::notStarted, "2024-03-10T17:00:00")});
    settle();
    auto tv = table();
    // Two matches still give five sections; the other three stay in place with no rows, so section
    // numbers keep their meaning.
    ASSERT_EQ(tv->numberOfSections(), 5);
    EXPECT_FALSE(tv->isHidden());
    EXPECT_TRUE(list->noDataLabel.lock()->isHidden());
    EXPECT_EQ(tv->alpha(), 1);
    EXPECT_EQ(tv->numberOfRows(0), 1);
    EXPECT_EQ(tv->numberOfRows(2), 1);
    // No header for the playing section nor for empty ones.
    EXPECT_FALSE(list->viewForHeader(*tv, 0));
    EXPECT_FALSE(list->viewForHeader(*tv, 1));
    auto header = std::dynamic_pointer_cast<LiveSerieAHeaderView>(list->viewForHeader(*tv, 2));
    ASSERT_TRUE(header);
    EXPECT_EQ(labelText(header->titleLabel), "Partite da giocare");
    EXPECT_EQ(*list->heightForHeader(*tv, 2), 38);
    // A section without a header still answers a height, and it must be next to nothing so that no
    // gap is seen. An empty optional would fail at the dereference.
    EXPECT_LT(*list->heightForHeader(*tv, 0), 1e-300);

    auto playing = row(0, 0);
    ASSERT_TRUE(playing);
    EXPECT_EQ(labelText(playing->scoreLabel), "1 - 0");
    EXPECT_EQ(labelText(playing->homeTeamNameLabel), "Roma");
    EXPECT_EQ(labelText(playing->timeSlider.lock()->label), "HT");
    EXPECT_TRUE(playing->dateLabel.lock()->isHidden());
    EXPECT_TRUE(playing->homeTeamPlayersContainer.lock()->isHidden()) << "counters hidden at half time";

    // The second half shows them.
    source->publish(players, {liveMatch(1, 2, S::secondTime, "2024-03-09T17:00:00", 1, 0),
                              liveMatch(3, 4, S::notStarted, "2024-03-10T17:00:00")});
    settle();
    // The cell is fetched again, since the new list may have given the row another one.
    playing = row(0, 0);
    EXPECT_FALSE(playing->homeTeamPlayersContainer.lock()->isHidden());
    // Players 11 and 12 of the home club are in the fantasy home team, hence 2. None of the club's
    // players is in the away team, and a count of zero hides its counter instead of showing 0.
    EXPECT_EQ(labelText(playing->homeTeamHomePlayersLabel), "2");
    EXPECT_TRUE(playing->homeTeamAwayPlayersContainer.lock()->isHidden());
    EXPECT_FALSE(playing->awayTeamPlayersContainer.lock()->isHidden());
    EXPECT_EQ(labelText(playing->awayTeamAwayPlayersLabel), "1");
    // The fantasy teams' badges stay square beside their counters, however
    // much of the row the counters leave.
    playing->layoutIfNeeded();
    // The layout pass above has to come first, or the frames read here could be out of date.
    for (const auto& weak : {playing->homeTeamHomePlayersLogo, playing->awayTeamAwayPlayersLogo}) {
        auto logo = weak.lock();
        ASSERT_TRUE(logo);
        EXPECT_EQ(logo->frame().size, (ui::Size{16, 16}));
    }

    // A match not started opens nothing; one in play opens its detail.
    ASSERT_TRUE(tv->tapRow({2, 0}));
    settle();
    EXPECT_EQ(top(), list);
    ASSERT_TRUE(tv->tapRow({0, 0}));
    settle();
    auto detail = std::dynamic_pointer_cast<LiveSerieADetailController>(top());
    ASSERT_TRUE(detail);
    // The title joins the clubs' abbreviations, while the label under the logo has the full name.
    EXPECT_EQ(detail->title(), "ROM - LAZ");
    EXPECT_EQ(labelText(detail->scoreLabel), "1 - 0");
    EXPECT_EQ(labelText(detail->homeTeamNameLabel), "Roma");

    // The detail follows the next list.
    source->publish(players, {liveMatch(1, 2, S::endedGame, "2024-03-09T17:00:00", 2, 0)});
    settle();
    EXPECT_EQ(labelText(detail->scoreLabel), "2 - 0");
    EXPECT_EQ(labelText(detail->timeLabel), "FT");
    EXPECT_EQ(detail->title(), "ROM - LAZ");
}

TEST_F(LiveSerieAList, AFileWithoutMatchesShowsTheNoDataText) {
    showList(std::make_shared<LiveSerieAViewModel>(source, fantasy.asObservable()));
    // Players alone do not make a round: the text shows although the file has data.
    source->publish({livePlayer(1, 1)}, {});
    settle();
    EXPECT_TRUE(table()->isHidden());
    EXPECT_FALSE(list->noDataLabel.lock()->isHidden());
    // A single match is enough to bring the table back, even one that will not be played.
    source->publish({}, {liveMatch(1, 2, S::postponed)});
    settle();
    EXPECT_FALSE(table()->isHidden());
    EXPECT_TRUE(list->noDataLabel.lock()->isHidden());
    // A postponed match opens nothing; a suspended one does.
    ASSERT_TRUE(table()->tapRow({4, 0}));
    settle();
    EXPECT_EQ(top(), list);
    source->publish({}, {liveMatch(1, 2, S::suspended)});
    settle();
    ASSERT_TRUE(table()->tapRow({3, 0}));
    settle();
    EXPECT_TRUE(std::dynamic_pointer_cast<LiveSerieADetailController>(top()));
}

TEST_F(LiveSerieAList, AViewModelOverASourceWithAnAnswerShowsTheListAtOnce) {
    // Published before the view model exists, so the view model has to pick up the answer already
    // there instead of waiting for the next one.
    source->publish({}, {liveMatch(1, 2, S::firstTime)});
    LiveSerieAViewModel model(source, fantasy.asObservable());
    std::vector<std::size_t> lists;
    auto subscription = model.serieAMatchesSections().subscribe(
        [&](const std::vector<LiveSerieASection>& sections) { lists.push_back(sections.size()); });
    // Nothing is settled in between: the first value a subscriber gets must already hold the five
    // sections, so that no empty list flashes up. The assertion also guards front().
    ASSERT_FALSE(lists.empty());
    EXPECT_EQ(lists.front(), 5u);
    subscription.dispose();
}

// Each club can have players of both fantasy teams: 11, 12, 13 and 14 play for club 1, but 14
// belongs to the fantasy away team together with 21 of club 2.
TEST_F(LiveSerieAList, TheDetailTiesTheFantasyTeamsToBothClubs) {
    storeClub(1, "Roma", "ROM");
    const std::vector<LiveSerieAPlayer> players{livePlayer(11, 1), livePlayer(12, 1), livePlayer(13, 1),
                                                livePlayer(14, 1), livePlayer(21, 2), livePlayer(22, 2)};
    rx::BehaviorRelay<std::vector<LiveSerieAPlayer>> live{players};
    rx::BehaviorRelay<std::vector<LiveSerieAModel>> matches{{liveMatch(1, 2, S::firstTime)}};
    auto model = std::make_shared<LiveSerieADetailViewModel>(
        liveMatch(1, 2, S::firstTime), fantasyMatch({11, 12, 13, 98}, {14, 21}), matches.asObservable(), live.asObservable());
    auto detail = std::make_shared<LiveSerieADetailController>(model);
    show(detail);
    // The sets hold only players found in the live file, so 98 is left out of the home set.
    EXPECT_EQ(model->fantaTeamsPlayers().value().home, (std::set<std::int64_t>{11, 12, 13}));
    EXPECT_EQ(model->fantaTeamsPlayers().value().away, (std::set<std::int64_t>{14, 21}));
    // Home club: 3 and 1; away club: the fantasy home counter hidden and 1.
    live.accept(players);
    settle();
    EXPECT_FALSE(detail->homeTeamPlayersContainer.lock()->isHidden());
    EXPECT_EQ(labelText(detail->homeTeamHomePlayersLabel), "3");
    EXPECT_EQ(labelText(detail->homeTeamAwayPlayersLabel), "1");
    EXPECT_FALSE(detail->awayTeamPlayersContainer.lock()->isHidden());
    // No player of the away club is in the fantasy home team, so that counter is hidden while its
    // container stays for the other one.
    EXPECT_TRUE(detail->awayTeamHomePlayersContainer.lock()->isHidden());
    EXPECT_FALSE(detail->awayTeamAwayPlayersContainer.lock()->isHidden());
    EXPECT_EQ(labelText(detail->awayTeamAwayPlayersLabel), "1");
    detail->view()->layoutIfNeeded();
    for (const auto& weak : {detail->homeTeamHomePlayersLogo, detail->awayTeamAwayPlayersLogo})
        EXPECT_EQ(weak.lock()->frame().size, (ui::Size{20, 20})) << "a badge keeps square";
    // The counters shown stand centred under their club's name, one alone as two together.
    for (const auto& [counters, club] : {std::pair{detail->homeTeamPlayersContainer, detail->homeTeamNameLabel},
                                         std::pair{detail->awayTeamPlayersContainer, detail->awayTeamNameLabel}}) {
        auto shown = counters.lock();
        auto name = club.lock();
        ASSERT_TRUE(shown && name);
        // The bounds start crossed over, so the first counter shown sets both. If none is shown
        // they stay crossed and ASSERT_LT below reports it.
        double left = 1e9, right = -1e9;
        // What shows of a counter: its badge, then its number's text.
        for (const auto& counter : shown->arrangedSubviews()) {
            auto parts = std::dynamic_pointer_cast<ui::StackView>(counter);
            // Only a visible stack of a badge and a number counts; a hidden one may keep an old
            // frame that would shift the centre.
            if (counter->isHidden() || !parts || parts->arrangedSubviews().size() != 2) continue;
            const auto& badge = parts->arrangedSubviews()[0];
            auto number = std::dynamic_pointer_cast<ui::Label>(parts->arrangedSubviews()[1]);
            ASSERT_TRUE(number);
            // The badge, the number and the club's name lie in different parents, so the points
            // are converted to the name's parent before they are compared.
            const auto from = badge->superview()->convert(badge->frame().origin, name->superview().get());
            const auto to = number->superview()->convert(number->frame().origin, name->superview().get());
            left = std::min(left, from.x);
            // The right edge is that of the text, not of the label, whose frame may be wider than
            // its number and would move the centre to the right.
            right = std::max(right, to.x + number->intrinsicContentSize().width);
        }
        ASSERT_LT(left, right);
        EXPECT_NEAR((left + right) / 2, name->frame().midX(), 1.5);
    }
    // The away club is not stored: empty name and abbreviation.
    EXPECT_EQ(detail->title(), "ROM - ");
    EXPECT_EQ(labelText(detail->awayTeamNameLabel), "");

    // A one-team match counts the first team only; no fantasy match, nothing.
    auto single = fantasyMatch({11, 21}, {12});
    single->isOneTeamMatch = true;
    LiveSerieADetailViewModel one(liveMatch(1, 2, S::firstTime), single, matches.asObservable(), live.asObservable());
    EXPECT_EQ(one.fantaTeamsPlayers().value().home, (std::set<std::int64_t>{11, 21}));
    EXPECT_TRUE(one.fantaTeamsPlayers().value().away.empty());
    // A null fantasy match is a valid input and gives two empty sets.
    LiveSerieADetailViewModel none(liveMatch(1, 2, S::firstTime), nullptr, matches.asObservable(), live.asObservable());
    EXPECT_EQ(none.fantaTeamsPlayers().value(), LiveSerieAFantaTeamsPlayers{});
}

TEST_F(LiveSerieAList, TheDetailsFirstTabIsTheScoreSheetOnTheSameLiveStreams) {
    rx::BehaviorRelay<std::vector<LiveSerieAPlayer>> live{{}};
    rx::BehaviorRelay<std::vector<LiveSerieAModel>> matches{{liveMatch(1, 2, S::firstTime)}};
    auto model = std::make_shared<LiveSerieADetailViewModel>(liveMatch(1, 2, S::firstTime), fantasyMatch({11}, {21}),
                                                             matches.asObservable(), live.asObservable());
    auto detail = std::make_shared<LiveSerieADetailController>(model);
    show(detail);
    // The bar over the header: one see-through look for all four appearances.
    const auto& item = detail->navigationItem();
    // All four must be there before any of them is dereferenced below.
    ASSERT_TRUE(item.standardAppearance && item.compactAppearance && item.scrollEdgeAppearance &&
                item.compactScrollEdgeAppearance);
    EXPECT_EQ(item.standardAppearance->background, ui::BarAppearance::Background::transparent);
    EXPECT_EQ(item.standardAppearance->titleTextAttributes.font, ui::Font::system(16, ui::FontWeight::medium));
    EXPECT_EQ(item.standardAppearance->backButtonTitleTextAttributes.foregroundColor, ui::Color::clear());
    EXPECT_EQ(item.compactScrollEdgeAppearance->background, ui::BarAppearance::Background::transparent);
    ASSERT_TRUE(detail->tabs);
    EXPECT_EQ(detail->tabs->items(), (std::vector<std::string>{"Tabellino", "Formazioni"}));
    // Two equal shares of a strip as wide as the screen the detail fills.
    EXPECT_DOUBLE_EQ(detail->tabs->segmentedControl()->widthForSegment(0), 0);
    EXPECT_DOUBLE_EQ(detail->tabs->segmentedControl()->widthForSegment(1), 0);
    EXPECT_DOUBLE_EQ(detail->tabs->segmentedControl()->frame().width(), ui::Screen::main().bounds().size.width);
    EXPECT_EQ(detail->tabs->segmentedControl()->indicatorWidth, 40);
    // The controllers are in the order of the tab titles: the score sheet at 0, which is selected
    // first, and the line-ups at 1.
    ASSERT_EQ(detail->controllers.size(), 2u);
    EXPECT_EQ(detail->tabs->viewControllerAt(0), detail->sheetController);
    EXPECT_EQ(detail->controllers[1], detail->lineupController);
    EXPECT_EQ(detail->tabs->currentIndex(), 0u);
    // The sheet follows the detail's live players and status.
    auto table = detail->sheetController->tableView.lock();
    ASSERT_TRUE(table);
    // With no players the sheet still has both of its sections, only without rows.
    EXPECT_EQ(table->numberOfRows(0) + table->numberOfRows(1), 0);
    LiveSerieAPlayer scorer = livePlayer(11, 1);
    // The name is needed: a player without one gets no row on the score sheet.
    scorer.name = "Rossi";
    // The negative minute puts the goal in the first half, which is the sheet's second section, so
    // the row is looked for at {1, 0}.
    scorer.events.push_back({-12, LiveSerieAPlayerEventType::goalScored, std::nullopt});
    live.accept({scorer});
    settle();
    ASSERT_EQ(table->numberOfRows(1), 1);
    auto cell = std::dynamic_pointer_cast<LiveSerieADetailScoreSheetEventCell>(table->cellForRow({1, 0}));
    ASSERT_TRUE(cell);
    EXPECT_EQ(labelText(cell->home.playerName), "Rossi");
    // Scorer 11 is in the fantasy home team, so the marker shows that the fantasy sets reach the
    // sheet together with the live players.
    EXPECT_FALSE(cell->home.playerHomeTeamIndicator.lock()->isHidden());
    matches.accept({liveMatch(1, 2, S::endedGame)});
    // The status is read without settling: it passes from the list of matches through the detail
    // to the sheet within accept().
    EXPECT_EQ(detail->sheetController->viewModel->mathcStatus().value(), S::endedGame);
}

TEST_F(LiveSerieAList, TheDetailsBackgroundsAreTheLogosBlurred) {
    // The left half is pure red and the right half pure blue, so the seam runs between columns 19
    // and 20 and any mixing there comes from the blur.
    ui::Bitmap halves(40, 40);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) halves.setPixel(x, y, x < 20 ? ui::RGBA{1, 0, 0, 1} : ui::RGBA{0, 0, 1, 1});
    const auto png = ui::ImageCodec::encodePNG(halves).value();
    server.route("/clubs/dark/ROM.png", Route(200, {}, std::string(png.begin(), png.end()), "image/png"));
    auto club = std::make_shared<RLM_Squadre>();
    club->id_s = 1;
    club->s = "Roma";
    club->sigla = "ROM";
    // Only the dark logo's address is set, so both the logo and the background have to be made
    // from it.
    club->darkImg = server.url("/clubs/dark/ROM.png");
    RealmManager::shared().saveObject(club);
    rx::BehaviorRelay<std::vector<LiveSerieAPlayer>> live{{}};
    rx::BehaviorRelay<std::vector<LiveSerieAModel>> matches{{}};
    auto detail = std::make_shared<LiveSerieADetailController>(std::make_shared<LiveSerieADetailViewModel>(
        liveMatch(1, 2, S::firstTime), nullptr, matches.asObservable(), live.asObservable()));
    show(detail);
    auto background = detail->homeTeamBackgroundImage.lock();
    auto logo = detail->homeTeamImage.lock();
    ASSERT_TRUE(background && logo);
    // The download and the blur finish some time after show(), so the loop runs until both views
    // have their image.
    ASSERT_TRUE(pumpUntil([&] { return background->image && logo->image; }, 10));
    ASSERT_TRUE(background->image->bitmap());
    const auto& blurred = *background->image->bitmap();
    // The blurred picture keeps its size, so column 19 is next to the seam in both bitmaps.
    ASSERT_EQ(blurred.width, 40);
    // Near the seam both colours mix; the logo itself keeps its sharp halves.
    EXPECT_GT(blurred.at(19, 20)[0], 0);
    EXPECT_GT(blurred.at(19, 20)[2], 0);
    // No blue in the last red column shows that the blur worked on a picture of its own and did
    // not change the one the logo uses.
    EXPECT_EQ(logo->image->bitmap()->at(19, 20)[2], 0);
    // The away club is not stored: no logo, no background.
    EXPECT_FALSE(detail->awayTeamBackgroundImage.lock()->image);
    EXPECT_FALSE(detail->awayTeamImage.lock()->image);
}

TEST_F(LiveSerieAList, TheStandaloneListPollsWhileItsScreenLives) {
    serveLive(liveFileJson(livePlayerJson(1, 5), LiveMatchJson{}.json()));
    storeTimer(5, 19);
    // With no model passed in, the screen builds its own and polls the test server itself, so the
    // requests can be counted there.
    showList(nullptr);
    // The first request goes out without moving the clock; waiting for the five sections as well
    // makes sure its answer has arrived.
    ASSERT_TRUE(pumpUntil([&] { return server.requestCount() == 1u && table()->numberOfSections() == 5; }));
    // The next request waits for the virtual clock, so it comes only after this step.
    dispatch::TestMode::advance(10);
    ASSERT_TRUE(pumpUntil([&] { return server.requestCount() == 2u; }));
    // Leaving the screen releases its view model and poller.
    window->setRootViewController(nullptr);
    // The window, the navigation controller and the test's own pointer each keep the screen alive.
    // All three must let go, or the poller would rightly go on.
    navigation.reset();
    list.reset();
    settle();
    // The condition is never true, so this just lets time pass and a request already under way is
    // counted before the number is taken.
    pumpUntil([] { return false; }, 0.3);
    const auto after = server.requestCount();
    // Three times the step that brought the second request, so a poller still alive would have
    // asked again.
    dispatch::TestMode::advance(30);
    EXPECT_FALSE(pumpUntil([&] { return server.requestCount() != after; }, 0.5));
}

} // namespace
} // namespace drovo::test
