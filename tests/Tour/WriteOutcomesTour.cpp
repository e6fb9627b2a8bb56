// Writes whose reply never came, as a person meets them on a phone: the
// back-end holds the write past the program's 60-s request time-out (on the
// real clock, so each case takes a minute or more) until the tour lets it go,
// and then answers again,
// carrying the write out. The person is told of the time-out and tries again;
// the back-end holds the write once, and the screens say what it holds
// without a relaunch: an invitation, the password, and a post while the whole
// back-end stands still (every request held, as a stopped server's are).
#include <chrono>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "TourSupport.hpp"

namespace drovo::tour {
namespace write_outcomes_tour {

class WriteOutcomesTour : public TourTest {
protected:
    // Until the back-end holds nothing and no reply is under way.
    Screen stepUntilReleased(int steps = 400) {
        Screen screen = run("wait 0.5");
        for (int i = 0; i < steps && (backend().heldRequests() > 0 || repliesUnderWay(screen)); ++i) screen = run("wait 0.5");
        return stepUntilAnswered();
    }
    // Logged in as the demo user (the main administrator), each step waiting a second at most for its replies.
    void logIn() {
        start({"--reply-wait", "1"});
        login();
        stepUntilAnswered();
    }
    // The side menu's entry, scrolled down to.
    Screen openFromMenu(const std::string& entry) {
        run("tap MainTabBar.sideMenu");
        Screen menu = run("wait 1");
        for (int i = 0; i < 10 && !menu.shows(entry); ++i) menu = run("scroll SideMenu.table 250");
        EXPECT_TRUE(menu.shows(entry)) << menu.text;
        run("tap " + entry);
        return stepUntilAnswered();
    }
    std::size_t requestsTo(const std::string& method, const std::string& path) {
        std::size_t count = 0;
        for (const auto& request : backend().server().requests())
            if (request.method == method && request.path == "/" + path) ++count;
        return count;
    }
    // The league's waiting invitations to the address, as the back-end holds them.
    std::size_t invitationsTo(const std::string& address) {
        std::size_t count = 0;
        const auto invites = backend().state().get(nlohmann::json::json_pointer("/invites"), nlohmann::json::object());
        for (const auto& [league, lists] : invites.items())
            for (const auto& invite : lists.value("waiting", nlohmann::json::array()))
                if (invite.value("email", "") == address) ++count;
        return count;
    }
};

} // namespace write_outcomes_tour

using write_outcomes_tour::WriteOutcomesTour;

// Sent again while the back-end still holds the first: the second tap waits
// for what the back-end holds, which is the first, so one invitation.
TEST_F(WriteOutcomesTour, AnInvitationHeldPastTheTimeOutIsMadeOnceAndListedWithoutARelaunch) {
    using namespace write_outcomes_tour;
    logIn();
    Screen screen = openFromMenu("Partecipanti");
    run("tap Inviti");
    screen = stepUntilAnswered();
    ASSERT_TRUE(screen.shows("Invia invito") || !screen.linesWith("#Invites.send").empty()) << screen.text;
    const std::string address = "nuovo.amico@example.org";
    run("type Invites.email " + address);
    stallUntilReleased("POST", "v2_lega/invita");
    run("tap Invites.send");
    EXPECT_FALSE(backend().stallArmed()) << "the send reached the back-end";
    stepUntilTimedOut();
    screen = run("dump");
    EXPECT_EQ(screen.textsOf("Invites.email"), std::vector<std::string>{address}) << "the address stays meanwhile";
    // Sent again at once, while the back-end is still silent.
    run("tap Invites.send");
    backend().releaseReplies();

    // The back-end answers again: the program reads the waiting list, which
    // holds the invitation, and says so.
    screen = stepUntilReleased();
    for (int i = 0; i < 20 && screen.textsOf("WaitingInvites.mail").empty(); ++i) screen = run("wait 0.5");
    EXPECT_EQ(invitationsTo(address), 1u) << "one invitation for the address";
    EXPECT_EQ(requestsTo("POST", "v2_lega/invita"), 1u) << "sent once";
    const auto listed = screen.textsOf("WaitingInvites.mail");
    EXPECT_EQ(std::count(listed.begin(), listed.end(), address), 1) << screen.text;
    const auto field = screen.textsOf("Invites.email");
    EXPECT_EQ(std::count(field.begin(), field.end(), address), 0) << "the field emptied as after a reply\n" << screen.text;
}

// The change went through while its reply never came: the retry with the
// old password is refused, and that is told as the earlier change having
// maybe gone through, never as a wrong password nor as a certain success.
TEST_F(WriteOutcomesTour, APasswordChangeHeldPastTheTimeOutIsToldAsMaybeDoneOnTheRefusedRetry) {
    using namespace write_outcomes_tour;
    logIn();
    openFromMenu("Impostazioni");
    run("tap Password");
    Screen screen = stepUntilAnswered();
    ASSERT_EQ(screen.name(), "ChangePasswordController") << screen.text;
    const std::string fresh = "nuova12345";
    run(std::string("type ChangePassword.current.field ") + sample::SampleBackend::demoPassword);
    run("type ChangePassword.new.field " + fresh);
    run("type ChangePassword.repeat.field " + fresh);
    stallUntilReleased("POST", "v1_utente/modificaPassword");
    run("tap ChangePassword.proceed");
    stepUntilTimedOut();
    EXPECT_EQ(run("dump").name(), "ChangePasswordController");

    // Tried again once the back-end answers, with the same fields.
    backend().releaseReplies();
    stepUntilReleased();
    run("tap ChangePassword.proceed");
    screen = stepUntilShown(
        "La modifica precedente potrebbe essere andata a buon fine: prova con la nuova password come "
        "password attuale");
    EXPECT_FALSE(screen.shows("La password attuale non è corretta")) << screen.text;
    EXPECT_FALSE(screen.shows("Password cambiata: accedi di nuovo con la nuova password")) << "no certain success";
    EXPECT_EQ(requestsTo("POST", "v1_utente/modificaPassword"), 2u);

    // With the new password as the current one (the screen opened again) the change goes through.
    run("back");
    run("wait 1");
    run("tap Password");
    ASSERT_EQ(stepUntilAnswered().name(), "ChangePasswordController");
    run("type ChangePassword.current.field " + fresh);
    run("type ChangePassword.new.field altra123456");
    run("type ChangePassword.repeat.field altra123456");
    run("tap ChangePassword.proceed");
    screen = stepUntilShown("Password cambiata: accedi di nuovo con la nuova password");
}

// The whole back-end stands still (every request held, as a server stopped
// and let go again): the post's reply times out, the list's read waits too,
// and once the back-end answers the form finds the post, closes as after a
// reply, and the list shows it once.
TEST_F(WriteOutcomesTour, APostWhileTheWholeBackEndStandsStillIsPostedOnceAndListed) {
    using namespace write_outcomes_tour;
    logIn();
    openFromMenu("Comunicazioni");
    run("tap Communications.new");
    stepUntilAnswered();
    const std::string title = "Cena di fine girone";
    run("type CommunicationNew.title " + title);
    run("type CommunicationNew.text Ci vediamo sabato");
    backend().holdReplies("", 300);
    run("tap CommunicationNew.save");
    stepUntilTimedOut();
    Screen screen = run("dump");
    EXPECT_EQ(screen.name(), "CommunicationNewController") << "the form stays while nothing is known";
    // Saved again while nothing answers: nothing more goes until the list says.
    run("tap CommunicationNew.save");
    run("wait 1");
    backend().releaseReplies();

    for (int i = 0; i < 240 && (screen.name() != "CommunicationsListController" || repliesUnderWay(screen)); ++i)
        screen = run("wait 0.5");
    ASSERT_EQ(screen.name(), "CommunicationsListController") << screen.text;
    const auto rows = screen.textsOf("CommunicationCell.title");
    EXPECT_EQ(std::count(rows.begin(), rows.end(), title), 1) << screen.text;
    EXPECT_EQ(requestsTo("POST", "v1_legaComunicazioni/inserisci"), 1u) << "posted once";
}

} // namespace drovo::tour
