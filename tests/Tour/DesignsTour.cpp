// The team's own designs as a person meets them: a shirt saved in the shirt
// editor and a logo composed in the logo editor are the pictures the team
// shows from then on, and after a restart both editors open on them.
#include "TourSupport.hpp"

#include <string>

#include "Platform/UI/Bitmap.hpp"

namespace drovo::tour {
namespace designs_tour {

class DesignsTour : public TourTest {
protected:
    // Whether the shot shows white at a point of the view (fractions of its size) on that screen.
    bool whiteAt(const ui::Bitmap& shot, const Screen& screen, const std::string& view, double fx, double fy) {
        const auto window = shownRectsOf(screen, "Window");
        const auto rects = shownRectsOf(screen, view);
        EXPECT_EQ(rects.size(), 1u) << view << "\n" << screen.text;
        if (window.empty() || rects.empty() || shot.empty()) return false;
        const double scale = shot.width / window.front().size.width;
        const auto& rect = rects.front();
        const auto p = shot.pixel(static_cast<int>((rect.origin.x + rect.size.width * fx) * scale),
                                  static_cast<int>((rect.origin.y + rect.size.height * fy) * scale));
        return p.red > 0.9 && p.green > 0.9 && p.blue > 0.9;
    }

    // The image name of the editor's selected choice ("shirt_thumb_2"), "" when none is marked.
    static std::string selectedChoice(const Screen& screen) {
        const auto lines = screen.shownLines();
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (lines[i].find("ShirtLogoEditorCell (") == std::string::npos || lines[i].find("[selected]") == std::string::npos)
                continue;
            for (std::size_t j = i + 1; j < lines.size() && j < i + 4; ++j) {
                const auto at = lines[j].find("[image ");
                if (at != std::string::npos) return lines[j].substr(at + 7, lines[j].find(']', at) - at - 7);
            }
        }
        return "";
    }

    // From the home to the team's editing screen.
    Screen openEditMyTeam() {
        run("tap DashboardLegaHeaderView.settingsButton");
        const auto screen = run("wait 2");
        EXPECT_EQ(screen.name(), "EditMyTeamController") << screen.text;
        return screen;
    }
};

} // namespace designs_tour

using designs_tour::DesignsTour;

TEST_F(DesignsTour, TheSavedShirtAndTheComposedLogoAreShownAndTheEditorsOpenOnThem) {
    login();
    Screen team = openEditMyTeam();
    team = run("wait 2");
    // The team's own colours at first: an orange body, a black and orange logo.
    const auto before = shot("team-before");
    ASSERT_FALSE(whiteAt(before, team, "#EditMyTeamController.shirt", 0.36, 0.8)) << "the body of the shirt";
    ASSERT_FALSE(whiteAt(before, team, "#EditMyTeamController.logo", 0.8, 0.5)) << "the right of the logo";

    // A striped template, its body white.
    run("tap EditMyTeamController.editShirt");
    run("wait 2");
    run("tap ShirtLogoEditorCell.container@[image shirt_thumb_2]");
    run("wait 1");
    run("tap EditTeamShirtController.colorsTab");
    run("wait 1");
    run("tap ShirtLogoEditorColorCell.swatch");
    run("wait 1");
    run("tap EditTeamShirtController.done");
    EXPECT_TRUE(waitFor("Maglia salvata! Vuoi riceverla a casa?", 6).shows("Maglia salvata! Vuoi riceverla a casa?"));
    run("wait 2");
    run("tap SaveShirtPopupController.close");
    run("wait 1");
    run("back");
    run("wait 2");

    // A square logo, its first colour white.
    run("tap EditMyTeamController.editLogo");
    run("wait 1");
    run("tap Componi");
    run("wait 2");
    run("tap ShirtLogoEditorCell.container@[image logo_shape_thumbnail_8]");
    run("wait 1");
    run("tap LogoEditorController.colorsTab");
    run("wait 1");
    run("tap ShirtLogoEditorColorCell.swatch");
    run("wait 1");
    run("tap LogoEditorController.done");
    run("wait 1");
    run("tap ConfirmPopup.accept");
    EXPECT_TRUE(waitFor("Logo salvato", 6).shows("Logo salvato"));
    team = run("wait 4");
    ASSERT_EQ(team.name(), "EditMyTeamController") << team.text;

    // The team shows what it saved.
    const auto after = shot("team-after");
    EXPECT_TRUE(whiteAt(after, team, "#EditMyTeamController.shirt", 0.36, 0.8)) << "the saved shirt's body";
    EXPECT_TRUE(whiteAt(after, team, "#EditMyTeamController.logo", 0.8, 0.5)) << "the composed logo";

    // Started again, the program shows them still, and each editor opens on the design worn.
    restart();
    run("wait 4");
    team = openEditMyTeam();
    team = run("wait 2");
    const auto again = shot("team-again");
    EXPECT_TRUE(whiteAt(again, team, "#EditMyTeamController.shirt", 0.36, 0.8)) << team.text;
    EXPECT_TRUE(whiteAt(again, team, "#EditMyTeamController.logo", 0.8, 0.5)) << team.text;
    run("tap EditMyTeamController.editShirt");
    const Screen shirtEditor = run("wait 2");
    EXPECT_EQ(selectedChoice(shirtEditor), "shirt_thumb_2") << shirtEditor.text;
    run("back");
    run("wait 2");
    run("tap EditMyTeamController.editLogo");
    run("wait 1");
    run("tap Componi");
    const Screen logoEditor = run("wait 2");
    EXPECT_EQ(selectedChoice(logoEditor), "logo_shape_thumbnail_8") << logoEditor.text;
}

} // namespace drovo::tour
