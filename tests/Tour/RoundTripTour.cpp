// Every change a person makes in the demo, made at the console one after the
// other; then the program and the back-end are ended and started again on the
// same data, and each change is read on the screen where a person looks for
// it. A row of the table is one change: how it is made, how its screen is
// reached from the home, and what that screen must read. A second table makes
// its changes while the server stalls past the program's request time-out
// until the row lets it go, and then carries them out: each is read once on
// the screen it was made on and again after the restart, made once.
#include "TourSupport.hpp"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <optional>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

namespace drovo::tour {
namespace round_trip_tour {

// What a screen must read, line by line of its dump (shown lines only).
struct Read {
    enum class Kind {
        // A line holds every piece.
        shown,
        // No line holds them all.
        absent,
        // The first line holding the anchor's pieces, then the first after it
        // holding the line's first piece: that one holds all of them (a value
        // of the anchor's row).
        inRow,
        // The anchor's line lies above the line on the screen (the pieces'
        // first is each line's "#identifier").
        above,
        // Exactly one line holds them all (nothing shown twice).
        once,
    };
    Kind kind;
    std::vector<std::string> anchor;
    std::vector<std::string> line;
};

Read shown(std::vector<std::string> line) { return {Read::Kind::shown, {}, std::move(line)}; }
Read absent(std::vector<std::string> line) { return {Read::Kind::absent, {}, std::move(line)}; }
Read once(std::vector<std::string> line) { return {Read::Kind::once, {}, std::move(line)}; }
Read inRow(std::vector<std::string> anchor, std::vector<std::string> line) {
    return {Read::Kind::inRow, std::move(anchor), std::move(line)};
}
Read above(std::vector<std::string> upper, std::vector<std::string> lower) {
    return {Read::Kind::above, std::move(upper), std::move(lower)};
}

// A quoted text of the dump.
std::string q(const std::string& text) { return "\"" + text + "\""; }

// One change a person makes.
struct Change {
    const char* name;
    // The console lines that make it, from the home.
    std::vector<std::string> make;
    // The console lines that reach where it shows, from the home after the restart.
    std::vector<std::string> reach;
    std::vector<Read> read;
    // What the screen the change was made on reads once it is made.
    std::vector<Read> readMade = {};
};

// The link of the last mail the back-end sent, where a step says "$MAIL".
constexpr const char* mailLink = "$MAIL";
// A step "$STALL METHOD PATH-PREFIX" arms the back-end's stall: from that
// route's next request it answers nothing until a "$RELEASE" step lets it go,
// then answers what came in order (the write too).
constexpr const char* stallStep = "$STALL ";
std::string stallFrom(const std::string& route) { return stallStep + route; }
// A step "$RELEASE" lets the stall go at once; "$RELEASE +N" once the back-end
// holds N requests more than at that step, while the lines after it run (a
// line answers once the replies it started are in, so the server must answer
// meanwhile).
constexpr const char* releaseStep = "$RELEASE";
const std::string releaseNow = releaseStep;
std::string releaseOnceHeldMore(int count) { return std::string(releaseStep) + " +" + std::to_string(count); }

std::vector<std::string> join(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> out;
    for (const auto& part : parts) out.insert(out.end(), part.begin(), part.end());
    return out;
}

const std::vector<std::string> sideMenu{"tap MainTabBar.sideMenu", "wait 1"};
// An entry of the side menu (scrolled: one below its first screenful).
std::vector<std::string> sideMenuEntry(const std::string& entry, bool scrolled) {
    auto steps = sideMenu;
    if (scrolled) steps.push_back("scroll SideMenu.table 2000");
    steps.insert(steps.end(), {"tap " + entry, "wait 3"});
    return steps;
}
const std::vector<std::string> settings = sideMenuEntry("Impostazioni", true);
std::vector<std::string> market(const std::string& title) {
    return join({sideMenuEntry("Mercati", false), {"tap " + title, "wait 3"}});
}
const std::vector<std::string> lineupEditor{"scroll DashboardController.collectionView 300", "wait 1",
                                            "tap Schiera la formazione", "wait 3"};
const std::vector<std::string> myTeam{"tap DashboardLegaHeaderView.settingsButton", "wait 2"};
const std::vector<std::string> myRoster{
    "tap Squadre", "wait 2", "tap Demo FC", "wait 3", "scroll TeamRosterController.tableView 2000", "wait 1"};
const std::vector<std::string> leagues = join({sideMenu, {"tap SideMenu.chevron", "wait 1"}});
const std::vector<std::string> competitions{"tap DashboardLegaHeaderView.competitionsArrow", "wait 2"};
const std::vector<std::string> passphrase = join({sideMenuEntry("Partecipanti", false), {"tap Parola d'ordine", "wait 2"}});
const std::vector<std::string> inboxSettings{"tap MainTabBar.bell",      "wait 3", "tap AnnouncementsCenter.menu", "wait 1",
                                             "tap Preferenze notifiche", "wait 3"};
const std::vector<std::string> leagueChat{"tap MainTabBar.chat", "wait 3", "tap Lega Demo", "wait 2"};
// The previous matchday (the 19th, calculated) from the calculation's list.
const std::vector<std::string> previousDay =
    join({sideMenuEntry("Calcolo giornate", false),
          {"scroll CalculationController.tableView 1100", "wait 1", "tap 19ª giornata", "wait 2"}});

// The changes in the order they are made. The line-up comes first, while its
// deadline is far; the trade after it (it takes a player the line-up leaves
// on the bench); the team of the open league last, since entering a league
// makes it the current one (its row goes back to Lega Demo and its championship).
const std::vector<Change>& changes() {
    static const std::vector<Change> table{
        {"a line-up with captains, a starter swapped after choosing them",
         join({lineupEditor,
               {"tap SetLineupCaptainView.captain.badge", "wait 1", "tap Cortese Federico", "wait 1",
                "tap SetLineupCaptainView.vice.badge", "wait 1", "tap Farias Federico", "wait 1", "tap Lombi Pietro", "wait 2",
                "tap Calvino Marco", "wait 2", "tap Salva formazione", "wait 2", "tap SetLineupSaveOptionsController.saveButton",
                "wait 3", "tap SetLineupConfirmPopupController.closeButton", "wait 1"}}),
         lineupEditor,
         {shown({"#SetLineupCaptainView.captain.name", q("Cortese Federico")}),
          shown({"#SetLineupCaptainView.vice.name", q("Farias Federico")}),
          // On the pitch, which lies above the captains (the bench below them).
          above({"#SetLineupFieldPlayerCell.name", q("Calvino Marco")}, {"#SetLineupController.captainsContainerView"})}},
        {"settings: the commercial communications switch",
         join({settings, {"tap SettingsListCell.switch@Comunicazioni commerciali", "wait 2"}}),
         settings,
         {inRow({q("Comunicazioni commerciali")}, {"#SettingsListCell.switch", "[on]"})}},
        {"settings: the line-ups' e-mail switch",
         join({settings, {"tap Applicazione", "wait 1", "tap SettingsListCell.switch@E-mail delle formazioni", "wait 2"}}),
         join({settings, {"tap Applicazione", "wait 1"}}),
         {inRow({q("E-mail delle formazioni")}, {"#SettingsListCell.switch", "[on]"})}},
        {"settings: the inbox's team notices switched off",
         join({inboxSettings, {"tap AnnouncementsCenterSettingsCell.switch", "back", "wait 1"}}),
         inboxSettings,
         {shown({"#AnnouncementsCenterSettingsCell.switch"}), absent({"#AnnouncementsCenterSettingsCell.switch", "[selected]"})}},
        {"profile: the favourite club",
         join({settings,
               {"tap Profilo", "wait 2", "tap SettingsUserInfo.team", "wait 1", "tap Lucerna", "wait 1", "back", "wait 2"}}),
         join({settings, {"tap Profilo", "wait 2"}}),
         {inRow({"#SettingsUserInfo.team"}, {"Label (", q("Lucerna")})}},
        {"e-mail: a new address, confirmed by its mail's link",
         join({settings,
               {"tap Account", "wait 2", "clear SettingsAccount.email", "type SettingsAccount.email nuova@example.org", "wait 1",
                "tap SettingsAccount.save", "wait 2", std::string("open ") + mailLink, "wait 3"}}),
         join({settings, {"tap Account", "wait 2"}}),
         {shown({"#SettingsAccount.email", q("nuova@example.org")})}},
        {"username: a new one, read where the league names its coaches",
         join({settings,
               {"tap Account", "wait 2", "clear SettingsAccount.username", "type SettingsAccount.username demorinominato",
                "wait 1", "tap SettingsAccount.save", "wait 3"}}),
         sideMenuEntry("Partecipanti", false),
         {inRow({"#Participants.user", q("demorinominato")}, {"#Participants.mail", q("nuova@example.org")}),
          absent({"#Participants.user", q("demo")})}},
        {"username: the league's administrator named by the new one",
         {},
         sideMenuEntry("Profilo lega", false),
         {shown({"#LeagueProfile.superAdmin", q("demorinominato")})}},
        {"username: the hall of fame's coach of Demo FC named by the new one",
         {},
         sideMenuEntry("Albo d'oro", true),
         {inRow({"#PodiumView.first.teamName", q("Demo FC")}, {"#PodiumView.first.managerName", q("demorinominato")}),
          absent({q("demo")})}},
        {"shirt: a striped template, its body white",
         join({myTeam,
               {"tap EditMyTeamController.editShirt", "wait 2", "tap ShirtLogoEditorCell.container@[image shirt_thumb_2]",
                "wait 1", "tap EditTeamShirtController.colorsTab", "wait 1", "tap ShirtLogoEditorColorCell.swatch", "wait 1",
                "tap EditTeamShirtController.done", "wait 4", "tap SaveShirtPopupController.close", "wait 1"}}),
         join({myTeam, {"tap EditMyTeamController.editShirt", "wait 2"}}),
         {inRow({"ShirtLogoEditorCell (", "[selected]"}, {"[image ", "shirt_thumb_2"})}},
        {"logo: a square one composed",
         join({myTeam,
               {"tap EditMyTeamController.editLogo", "wait 1", "tap Componi", "wait 2",
                "tap ShirtLogoEditorCell.container@[image logo_shape_thumbnail_8]", "wait 1",
                "tap LogoEditorController.colorsTab", "wait 1", "tap ShirtLogoEditorColorCell.swatch", "wait 1",
                "tap LogoEditorController.done", "wait 1", "tap ConfirmPopup.accept", "wait 5"}}),
         join({myTeam, {"tap EditMyTeamController.editLogo", "wait 1", "tap Componi", "wait 2"}}),
         {inRow({"ShirtLogoEditorCell (", "[selected]"}, {"[image ", "logo_shape_thumbnail_8"})}},
        {"the coach's name",
         join({myTeam,
               {"clear EditMyTeamController.coachName", "type EditMyTeamController.coachName Mister Demo",
                "tap EditMyTeamController.saveCoachName", "wait 3"}}),
         myTeam,
         {shown({"#EditMyTeamController.coachName", q("Mister Demo")})}},
        {"credits: seven given to Demo FC",
         join({sideMenuEntry("Crediti", true), {"type TeamCreditsCell.amount 7", "wait 1", "tap Salva", "wait 3"}}),
         sideMenuEntry("Crediti", true),
         {inRow({"#TeamCreditsCell.name", q("Demo FC")}, {"#TeamCreditsCell.adminCredits", q("7")})}},
        {"penalties: three points off the first team",
         join({sideMenuEntry("Penalizzazioni", true),
               {"tap PenaltiesExtraPointsHeaderCell.edit", "wait 2", "type AddPenaltiesExtraPoints.points 3",
                "tap AddPenaltiesExtraPoints.minus", "type AddPenaltiesExtraPoints.reason Ritardo formazione",
                "tap AddPenaltiesExtraPoints.apply", "wait 3"}}),
         sideMenuEntry("Penalizzazioni", true),
         {inRow({"#PenaltiesExtraPointsHeaderCell.name", q("Atletico Bar Sport")},
                {"#PenaltiesExtraPointsHeaderCell.points", q("-3")})}},
        {"calculation bonus: the previous matchday calculated again with Demo FC +3",
         join({previousDay,
               {"tap CalculationDetailController.calculateButton", "wait 1", "tap ConfirmPopup.accept", "wait 5",
                "tap Bonus e malus", "wait 2", "tap Demo FC", "wait 1", "clear CalculationAddBonusController.bonus",
                "type CalculationAddBonusController.bonus 3", "tap CalculationAddBonusController.apply", "wait 2",
                "tap CalculationBonusController.assign", "wait 2", "tap CalculationDetailController.calculateButton", "wait 3"}}),
         // The home's last match: Demo FC's 64.5 with the bonus.
         {"wait 1"},
         {shown({"#DashboardTwoTeamCell.points", q("67.5 - 64.0")})}},
        {"a market purchase: Gallo Andrea for 12",
         join({market("Mercato di settembre"),
               {"tap Acquista", "wait 3", "tap Gallo Andrea", "tap MarketsPlayStandardPurchaseController.cartButton", "wait 2",
                "type MarketsPlayStandardPurchaseCartCell.playerValueTextField 12", "tap Fatto", "wait 1",
                "tap MarketsPlayStandardPurchaseCartController.purchaseButton", "wait 4"}}),
         myRoster,
         {shown({"#TeamRosterCell.name", q("Gallo Andrea")})}},
        {"a bid: the smart auction opened on Okafor Ivan",
         join({market("Asta smart"),
               {"tap Apri", "wait 3", "tap Okafor Ivan", "wait 2", "tap Crea asta", "wait 2", "tap Chiudi", "wait 1"}}),
         join({market("Asta smart"), {"tap In corso", "wait 3"}}),
         {shown({"#MarketsPlaySmartAuctionListCell.playerNameLabel", q("Okafor Ivan")})}},
        {"a trade: the other team's proposal accepted",
         join({market("Scambi d'autunno"),
               {"tap MarketsPlayTradesHubProposalCell.proposalView", "wait 2", "tap Accetta", "wait 2"}}),
         myRoster,
         {shown({"#TeamRosterCell.name", q("Holm Davide")}), absent({"#TeamRosterCell.name", q("Lombi Pietro")})}},
        {"a league order: Lega Amici above Lega Demo",
         join({leagues,
               {"tap SideMenu.editLeagues", "wait 1", "drag \"TableView.reorder@Lega Amici\" 0 -60", "wait 1",
                "tap SideMenu.saveLeagues", "wait 2"}}),
         leagues,
         {above({"#SideMenuLeagueCell.title", q("Lega Amici")}, {"#SideMenuLeagueCell.title", q("Lega Demo")})}},
        {"a competition order: the cup above the championship",
         join({competitions, {"drag \"TableView.reorder@Coppa Demo\" 0 -60", "wait 1", "tap Chiudi", "wait 2"}}),
         competitions,
         {above({"#CompetitionSwitchCell.name", q("Coppa Demo")}, {"#CompetitionSwitchCell.name", q("Campionato Demo")})}},
        {"a passphrase for Lega Demo",
         join({passphrase, {"type Passphrase.field segreto", "tap Passphrase.enable", "wait 2", "tap Passphrase.set", "wait 2"}}),
         passphrase,
         {shown({"#Passphrase.field", q("segreto")}), shown({"#Passphrase.enable", q("Disattiva la parola d'ordine")})}},
        {"a post: a communication to the league",
         join({sideMenuEntry("Comunicazioni", true),
               {"tap Communications.new", "wait 2", "type CommunicationNew.title Festa di fine girone",
                "type CommunicationNew.text Sabato sera pizza per tutti", "tap CommunicationNew.save", "wait 3"}}),
         sideMenuEntry("Comunicazioni", true),
         {shown({"#CommunicationCell.title", q("Festa di fine girone")})}},
        {"a chat message in the league's channel",
         join({leagueChat, {"type ChannelChat.text Chi porta le pizze sabato?", "tap ChannelChat.send", "wait 2"}}),
         leagueChat,
         {shown({q("Chi porta le pizze sabato?")})}},
        {"a document: a file of the device published",
         join({sideMenuEntry("Documenti", true),
               {"tap Documents.new", "wait 2", "type DocumentNew.title Calendario coppe",
                "type DocumentNew.text Le date delle coppe", "tap DocumentNew.attach", "wait 2", "tap Calendario.pdf", "wait 2",
                "tap DocumentNew.save", "wait 3"}}),
         sideMenuEntry("Documenti", true),
         {shown({"#DocumentCell.title", q("Calendario coppe")})}},
        {"team creation: Lega Aperta entered by its code and a team made",
         join({sideMenu,
               {"tap SideMenu.addLeague", "wait 2", "tap JoinLeague.enter", "wait 2", "tap JoinChoice.private", "wait 2",
                "type EnterLeagueInvite.code APERTA0011", "tap EnterLeagueInvite.proceed", "wait 4",
                "type CreateTeamController.teamName.field Spartak Aperto",
                "type CreateTeamController.coachName.field Mister Aperto", "tap CreateTeamController.proceed", "wait 4", "back",
                "wait 1"},
               leagues,
               // Back in Lega Demo, which opens on the first of its competitions (the cup, since the order
               // above): the championship chosen again, as the other rows read it.
               {"tap Lega Demo", "wait 5"},
               competitions,
               {"tap Campionato Demo", "wait 2", "tap Chiudi", "wait 2"}}),
         join({leagues, {"tap Lega Aperta", "wait 5"}}),
         {shown({"#DashboardLegaHeaderView.teamName", q("Spartak Aperto")})}},
    };
    return table;
}

// Changes whose request the back-end holds past the program's time-out and
// carries out once it answers again: the program finds out what the server
// took before anything is sent twice. Each row's last step saves once more,
// as a person told of the time-out does.
const std::vector<Change>& timedOutChanges() {
    static const std::vector<Change> table{
        {"credits: five given to Demo FC, the save timed out and tapped again",
         // The server answers again once the program, past the time-out, waits for its next reply too.
         join({sideMenuEntry("Crediti", true),
               {"type TeamCreditsCell.amount 5", "wait 1", stallFrom("POST ms/market/v1/team/credits"), releaseOnceHeldMore(2),
                "tap Salva", "wait 3", "tap Salva", "wait 3"}}),
         sideMenuEntry("Crediti", true),
         {inRow({"#TeamCreditsCell.name", q("Demo FC")}, {"#TeamCreditsCell.adminCredits", q("5")})},
         {inRow({"#TeamCreditsCell.name", q("Demo FC")}, {"#TeamCreditsCell.adminCredits", q("5")}),
          inRow({"#TeamCreditsCell.name", q("Demo FC")}, {"#TeamCreditsCell.amount", q("0")})}},
        // The send waits for the back-end (its clock kept past its own 20-s
        // time-out), which holds it once; the bubble then has its check mark.
        {"a chat message sent while the back-end stalls past the send's time-out",
         join({leagueChat,
               // The send and the looks that follow it each give up after 20 s: the back-end's answer is
               // waited for (while requests are under way a wait lasts as long as it says).
               {"type ChannelChat.text Chi arbitra la finale?", stallFrom("POST chat/v1/messages/send"), "tap ChannelChat.send",
                "wait 30", "wait 30", releaseNow, "wait 15"}}),
         leagueChat,
         {once({q("Chi arbitra la finale?")})},
         {once({q("Chi arbitra la finale?")}), shown({"#ChatBaseMessageCell.status", "[image chat_status-"}),
          absent({"#ChatBaseMessageCell.status", "[image clock]"})}},
        // The form reads the list once the back-end answers again (after the
        // time-out, the list's read waits with the insert): the post is
        // there, so the form closes as after a confirmed save.
        {"a post saved while the back-end stalls past the insert's time-out",
         join({sideMenuEntry("Comunicazioni", true),
               {"tap Communications.new", "wait 2", "type CommunicationNew.title Torneo di fine girone",
                "type CommunicationNew.text Iscrizioni entro venerdi", stallFrom("POST v1_legaComunicazioni/inserisci"),
                releaseOnceHeldMore(2), "tap CommunicationNew.save", "wait 3"}}),
         sideMenuEntry("Comunicazioni", true),
         {once({"#CommunicationCell.title", q("Torneo di fine girone")})},
         {once({"#CommunicationCell.title", q("Torneo di fine girone")})}},
    };
    return table;
}

// A piece "#X.y" is that identifier whole, not one it begins ("#X.yContainer").
bool holds(const std::string& line, const std::string& piece) {
    return line.find(piece.starts_with("#") ? piece + " " : piece) != std::string::npos;
}

bool holdsAll(const std::string& line, const std::vector<std::string>& pieces) {
    for (const auto& piece : pieces)
        if (!holds(line, piece)) return false;
    return true;
}

// The top of the first shown line holding all the pieces, on screen; none when no line does.
std::optional<double> topOf(const Screen& screen, const std::vector<std::string>& pieces) {
    const auto identifier = pieces.front() + " ";
    const auto lines = screen.linesWith(identifier);
    const auto rects = shownRectsOf(screen, pieces.front());
    if (lines.size() != rects.size()) {
        ADD_FAILURE() << lines.size() << " lines but " << rects.size() << " frames of " << pieces.front();
        return std::nullopt;
    }
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (holdsAll(lines[i], pieces)) return rects[i].minY();
    return std::nullopt;
}

std::string describe(const Read& read) {
    auto list = [](const std::vector<std::string>& pieces) {
        std::string out;
        for (const auto& piece : pieces) out += (out.empty() ? "" : " + ") + piece;
        return out;
    };
    switch (read.kind) {
    case Read::Kind::shown: return "shown: " + list(read.line);
    case Read::Kind::absent: return "absent: " + list(read.line);
    case Read::Kind::inRow: return "in the row of " + list(read.anchor) + ": " + list(read.line);
    case Read::Kind::above: return list(read.anchor) + " above " + list(read.line);
    case Read::Kind::once: return "once: " + list(read.line);
    }
    return {};
}

bool reads(const Screen& screen, const Read& read) {
    const auto lines = screen.shownLines();
    switch (read.kind) {
    case Read::Kind::shown:
    case Read::Kind::absent: {
        bool found = false;
        for (const auto& line : lines) found = found || holdsAll(line, read.line);
        return found == (read.kind == Read::Kind::shown);
    }
    case Read::Kind::inRow: {
        std::size_t at = 0;
        while (at < lines.size() && !holdsAll(lines[at], read.anchor)) ++at;
        for (++at; at < lines.size(); ++at)
            if (holds(lines[at], read.line.front())) return holdsAll(lines[at], read.line);
        return false;
    }
    case Read::Kind::above: {
        const auto upper = topOf(screen, read.anchor), lower = topOf(screen, read.line);
        return upper && lower && *upper < *lower;
    }
    case Read::Kind::once:
        return std::count_if(lines.begin(), lines.end(), [&](const std::string& line) { return holdsAll(line, read.line); }) == 1;
    }
    return false;
}

class RoundTripTour : public TourTest {
protected:
    // Back from wherever a row ended to the home tab.
    void toHome() {
        Screen screen = run("dump");
        for (int step = 0; step < 8 && screen.name() != "MainTabBarController"; ++step) {
            run("back");
            screen = run("wait 1");
        }
        ASSERT_EQ(screen.name(), "MainTabBarController") << screen.text;
        run("tap Home");
        run("wait 2");
    }
    // The link of the last mail the back-end sent.
    std::string lastMailLink() {
        const auto outbox = backend().state().get(nlohmann::json::json_pointer("/outbox"), nlohmann::json::array());
        EXPECT_FALSE(outbox.empty()) << "no mail was sent";
        return outbox.empty() ? std::string() : outbox.back().value("link", "");
    }
    Screen step(std::string line) {
        if (line.starts_with(stallStep)) {
            const auto route = sample::RequestRoute::parse(line.substr(std::string(stallStep).size()));
            EXPECT_TRUE(route.has_value()) << line;
            if (route) stallUntilReleased(route->method, route->prefix);
            return run("dump");
        }
        if (line.starts_with(releaseStep)) {
            letGo();
            const auto more = line.substr(std::string(releaseStep).size());
            if (more.empty()) {
                backend().releaseReplies();
            } else {
                const int count = backend().heldRequests() + std::stoi(more.substr(more.find('+') + 1));
                heldEnough_ = false;
                releaser_ = std::jthread([this, count](std::stop_token stop) {
                    // Bounded only against a hang; the tour's end stops it.
                    const auto until = std::chrono::steady_clock::now() + std::chrono::minutes(5);
                    while (!stop.stop_requested() && backend().heldRequests() < count && std::chrono::steady_clock::now() < until)
                        std::this_thread::sleep_for(std::chrono::milliseconds(10));
                    heldEnough_ = backend().heldRequests() >= count;
                    backend().releaseReplies();
                });
            }
            return run("dump");
        }
        if (const auto at = line.find(mailLink); at != std::string::npos)
            line.replace(at, std::string(mailLink).size(), lastMailLink());
        return run(line);
    }

    // Ends a release under way (it has let the stall go, or lets it go now).
    void letGo() {
        if (!releaser_.joinable()) return;
        releaser_.request_stop();
        releaser_.join();
        EXPECT_TRUE(heldEnough_) << "the back-end never held what the release waited for";
    }

    // Each change made from the home, the program and the back-end started
    // again, and each change read where a person looks for it.
    void makeThenRead(const std::vector<Change>& changes) {
        for (const auto& change : changes) {
            SCOPED_TRACE(std::string("making ") + change.name);
            toHome();
            Screen screen = run("dump");
            for (const auto& line : change.make) screen = step(line);
            letGo();
            if (!change.readMade.empty()) screen = run("dump");
            for (const auto& read : change.readMade)
                EXPECT_TRUE(reads(screen, read)) << change.name << ", once made: " << describe(read) << "\n" << screen.text;
        }
        toHome();

        restartWithBackEnd();
        Screen home = run("wait 4");
        for (int waited = 0; waited < 6 && home.name() != "MainTabBarController"; ++waited) home = run("wait 1");
        ASSERT_EQ(home.name(), "MainTabBarController") << home.text;

        for (const auto& change : changes) {
            SCOPED_TRACE(std::string("reading ") + change.name);
            toHome();
            Screen screen = run("dump");
            for (const auto& line : change.reach) screen = step(line);
            letGo();
            for (const auto& read : change.read)
                EXPECT_TRUE(reads(screen, read)) << change.name << ": " << describe(read) << "\n" << screen.text;
        }
    }

    // A release waiting for the back-end to hold the requests it names.
    std::atomic<bool> heldEnough_ = true;
    std::jthread releaser_;
};

} // namespace round_trip_tour

using round_trip_tour::RoundTripTour;

TEST_F(RoundTripTour, EveryChangeIsReadWhereAPersonLooksAfterTheProgramAndTheBackEndStartAgain) {
    // The device's file the document row publishes.
    std::filesystem::create_directories(dataFolder() / "Files");
    std::ofstream(dataFolder() / "Files" / "Calendario.pdf", std::ios::binary) << "%PDF-1.4\n% Calendario delle coppe\n%%EOF\n";
    login();
    makeThenRead(round_trip_tour::changes());
}

TEST_F(RoundTripTour, ChangesWhoseRepliesTimedOutAreMadeOnceAndReadAlikeOnTheirScreenAndAfterAStart) {
    login();
    makeThenRead(round_trip_tour::timedOutChanges());
}

} // namespace drovo::tour
