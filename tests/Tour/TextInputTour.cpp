// What a person types that the program cannot keep as typed is refused on the
// spot, in Italian, and nothing typed is lost: a name that is no UTF-8 text,
// a chat message longer than the chat service keeps.
#include <nlohmann/json.hpp>

#include <string>

#include "Tour/TourSupport.hpp"

namespace drovo::tour {
namespace {

class TextInputTour : public TourTest {
protected:
    // What the back-end holds of the user's team (null when nothing).
    nlohmann::json storedTeam(const std::string& pointer) {
        return backend().state().get(nlohmann::json::json_pointer("/teams/70" + pointer), nullptr);
    }
    // The lines showing the text outside the field it was typed in.
    std::size_t shownOutside(const Screen& screen, const std::string& text, const std::string& field) {
        std::size_t count = 0;
        for (const auto& line : screen.linesWith(text))
            if (line.find("#" + field) == std::string::npos) ++count;
        return count;
    }
};

TEST_F(TextInputTour, ANameThatIsNoUtf8TextIsRefusedAndAnyRealCharacterIsKept) {
    login();
    run("tap DashboardLegaHeaderView.settingsButton");
    ASSERT_EQ(run("wait 2").name(), "EditMyTeamController");
    // Any real character is a name here, an accented letter or an emoji.
    run("clear EditMyTeamController.teamName");
    run("type EditMyTeamController.teamName Società \xf0\x9f\x98\x80");
    run("tap EditMyTeamController.saveTeamName");
    const Screen saved = run("wait 4");
    EXPECT_FALSE(saved.showsError()) << saved.text;
    EXPECT_EQ(storedTeam("/name"), nlohmann::json("Società \xf0\x9f\x98\x80"));

    const auto team = storedTeam("/name");
    const struct {
        const char* field;
        const char* save;
        const char* refused;
    } names[] = {
        {"EditMyTeamController.teamName", "EditMyTeamController.saveTeamName", "Il nome della squadra non è valido"},
        {"EditMyTeamController.coachName", "EditMyTeamController.saveCoachName", "Il nome dell'allenatore non è valido"},
    };
    for (const auto& name : names) {
        SCOPED_TRACE(name.field);
        const auto coaches = storedTeam("/coaches");
        const struct {
            const char* typed;
            const char* says;
        } refusals[] = {
            {"Ab\xff\xfe cd", name.refused},
            {"Ab \xc3 cd", name.refused},
            {"\xf0\x9f\x98", name.refused},
            // Control characters, and a name that shows nothing.
            {"Demo\x01\x1b[31mFC", "Il testo contiene caratteri di controllo, che non si possono salvare: toglili e riprova."},
            {"\xe2\x80\x8b\xe2\x80\x8c\xe2\x80\x8d\xef\xbb\xbf",
             "Il nome non può essere fatto solo di spazi o di caratteri invisibili."},
            // A turned direction beside letters: the name would read otherwise than kept.
            {"Demo \xe2\x80\xae"
             "CF",
             "Il nome non può contenere caratteri che cambiano la direzione del testo."},
            {"Demo \xe2\x81\xa7"
             "FC\xe2\x81\xa9",
             "Il nome non può contenere caratteri che cambiano la direzione del testo."},
        };
        for (const auto& refusal : refusals) {
            SCOPED_TRACE(::testing::PrintToString(std::string(refusal.typed)));
            run(std::string("clear ") + name.field);
            run(std::string("type ") + name.field + " " + refusal.typed);
            run(std::string("tap ") + name.save);
            const Screen screen = run("wait 2");
            EXPECT_TRUE(screen.shows(refusal.says)) << screen.text;
            EXPECT_EQ(storedTeam("/name"), team);
            EXPECT_EQ(storedTeam("/coaches"), coaches);
            // The dump keeps one view a line whatever the field holds.
            for (const auto& line : screen.linesWith("#" + std::string(name.field) + " "))
                EXPECT_EQ(line.find_first_of("\x01\x1b"), std::string::npos) << line;
            run("wait 4");
        }
    }
}

TEST_F(TextInputTour, AChatMessageLongerThanTheServiceKeepsIsRefusedBeforeItIsShownAndStaysInTheField) {
    login();
    const auto& league = backend().season().leagues().front();
    run("tap MainTabBar.chat");
    waitFor(league.name, 10);
    run("tap " + league.name);
    ASSERT_EQ(run("wait 1").name(), "ChannelChatController");

    // The longest the service keeps is sent.
    const std::string longest = "Lungo " + std::string(5000 - 6, 'b');
    run("type ChannelChat.text " + longest);
    run("tap ChannelChat.send");
    Screen screen = run("wait 2");
    EXPECT_FALSE(screen.showsError()) << screen.text;
    EXPECT_EQ(shownOutside(screen, longest, "ChannelChat.text"), 1u) << screen.text;
    run("wait 3");

    // One byte more is refused before it is shown, and stays in the field.
    const std::string tooLong = "Troppo " + std::string(5000 - 7 + 1, 'a');
    run("type ChannelChat.text " + tooLong);
    run("tap ChannelChat.send");
    screen = run("wait 1");
    EXPECT_TRUE(screen.shows("Il messaggio è troppo lungo: accorcialo e invialo di nuovo.")) << screen.text;
    EXPECT_EQ(shownOutside(screen, tooLong, "ChannelChat.text"), 0u) << screen.text;
    EXPECT_TRUE(screen.shows(tooLong)) << "the refused text is back in the field\n" << screen.text;

    // Bytes that are no text and control characters are refused too, and
    // nothing is sent (text with control characters goes back to the field).
    for (const char* typed : {"Ciao \xff\xfe a tutti", "Ciao\x07\x1b[2J a tutti"}) {
        SCOPED_TRACE(::testing::PrintToString(std::string(typed)));
        run(std::string("type ChannelChat.text ") + typed);
        run("tap ChannelChat.send");
        screen = run("wait 1");
        EXPECT_TRUE(screen.shows("Il testo contiene caratteri non validi: scrivilo di nuovo.") ||
                    screen.shows("Il testo contiene caratteri di controllo, che non si possono salvare: toglili e riprova."))
            << screen.text;
        EXPECT_EQ(shownOutside(screen, "a tutti", "ChannelChat.text"), 0u) << screen.text;
        run("wait 3");
    }

    // Opened again, the chat shows what was sent and nothing that was not.
    run("back");
    run("wait 2");
    run("tap " + league.name);
    screen = run("wait 2");
    EXPECT_EQ(shownOutside(screen, longest, "ChannelChat.text"), 1u) << screen.text;
    EXPECT_FALSE(screen.shows(tooLong)) << screen.text;
}

} // namespace
} // namespace drovo::tour
