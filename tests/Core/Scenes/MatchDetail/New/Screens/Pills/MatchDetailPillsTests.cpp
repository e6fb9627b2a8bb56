// The grade pills: their border colours by chance of playing, the pitch's
// compact model, and the views as a person sees them between states.
#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

#include "Core/Scenes/MatchDetail/New/Screens/MatchDetailSceneResources.hpp"
#include "Core/Scenes/Shared/MatchDetail/MatchDetailFieldCompactPillViewModel.hpp"
#include "Core/Scenes/Shared/MatchDetail/MatchDetailPillViewStates.hpp"
#include "Core/Scenes/Shared/MatchDetail/MatchDetailPillViews.hpp"
#include "Core/ViewControllers/UIKitResources.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/Layer.hpp"
#include "support/DispatchTestMode.hpp"
#include "support/ui/UIDriver.hpp"

namespace drovo::test {
namespace {

using RGB = std::tuple<long, long, long>;
// Converts the light variant's components from the 0 to 1 range into 0 to 255. Rounding matters,
// since 117/255 times 255 may land just below 117 and truncation would give 116. Alpha is dropped,
// so transparency needs its own check.
RGB pillRgb(const ui::Color& color) {
    auto v = color.light();
    return {std::lround(v.red * 255), std::lround(v.green * 255), std::lround(v.blue * 255)};
}
using Vertical = MatchDetailVerticalPillViewState;
using Horizontal = MatchDetailHorizontalPillViewState;

// Resources are registered for each test after the base SetUp, before the test body creates its
// first pill.
class PillsTest : public DispatchTestMode {
protected:
    void SetUp() override {
        DispatchTestMode::SetUp();
        registerUIKitResources();
        registerMatchDetailSceneResources();
    }
};

TEST_F(PillsTest, BorderFollowsTheChanceOfPlaying) {
    const RGB high{117, 215, 77}, orange{244, 165, 58}, grey{145, 156, 177};
    // The percentages sit on both sides of each limit. 61 gets the high colour and 60 the orange
    // one; 42 is orange in both pills, while 41 turns grey in the vertical pill and stays orange
    // in the horizontal one. The bench flag outranks the percentage: even 90 gives grey in both.
    const std::tuple<std::int64_t, bool, RGB, RGB> cases[] = {{61, false, high, high},
                                                              {60, false, orange, orange},
                                                              {42, false, orange, orange},
                                                              {41, false, grey, orange},
                                                              {90, true, grey, grey}};
    for (const auto& [percentage, bench, vertical, horizontal] : cases) {
        EXPECT_EQ(pillRgb(Vertical::hasNotPlayedYet(percentage, bench, false).borderColor()), vertical) << percentage;
        EXPECT_EQ(pillRgb(Horizontal::hasNotPlayedYet(percentage, bench).borderColor()), horizontal) << percentage;
    }
    EXPECT_EQ(Vertical::of(Vertical::Kind::matchPostponed).eventImageName(), "matchPosponed");
    EXPECT_EQ(Vertical::of(Vertical::Kind::injured).eventImageName(), "Infortunato");
    // The last argument alone decides the fill of a playing pill: green with true, fully
    // transparent with false. The second case checks alpha because pillRgb would not show it.
    EXPECT_EQ(pillRgb(Vertical::graded(Vertical::Kind::isPlaying, "6", "7", true).backgroundColor()), (RGB{76, 237, 104}));
    EXPECT_EQ(Vertical::graded(Vertical::Kind::isPlaying, "6", "7", false).backgroundColor().light().alpha, 0);
}

TEST_F(PillsTest, CompactPitchPillByState) {
    // The second argument changes how the same state is drawn: with true an icon takes the place
    // of the data, with false a dash is shown and the icon is hidden.
    MatchDetailFieldCompactPillViewModel live(Horizontal::of(Horizontal::Kind::didNotPlay), true);
    EXPECT_TRUE(live.isDataContainerHidden);
    EXPECT_FALSE(live.isImageHidden);
    EXPECT_EQ(live.imageName, "notPlayedLightIcon");
    MatchDetailFieldCompactPillViewModel after(Horizontal::of(Horizontal::Kind::didNotPlay), false);
    EXPECT_EQ(after.text, "-");
    EXPECT_TRUE(after.isImageHidden);
    // 85 lies above the 60 limit, so the text takes the same high colour that the full-size pills
    // use for their border.
    MatchDetailFieldCompactPillViewModel chance(Horizontal::hasNotPlayedYet(85, false), true);
    EXPECT_EQ(chance.text, "85%");
    EXPECT_EQ(pillRgb(chance.textColor), (RGB{117, 215, 77}));
    // The compact pill has room for one number and takes the second grade, 7.5, not the 6.
    MatchDetailFieldCompactPillViewModel playing(Horizontal::graded(Horizontal::Kind::isPlaying, "6", "7.5"), true);
    EXPECT_EQ(playing.text, "7.5");
    EXPECT_EQ(pillRgb(playing.textColor), (RGB{18, 106, 33}));
    MatchDetailFieldCompactPillViewModel hidden(Horizontal::of(Horizontal::Kind::hidden), true);
    EXPECT_TRUE(hidden.isHidden);
    EXPECT_EQ(MatchDetailFieldCompactPillViewModel(Horizontal::of(Horizontal::Kind::sentOff), true).imageName, "Espulso");
}

// A single view goes through all the states, so each step also proves that configure() undoes what
// the previous state left visible.
TEST_F(PillsTest, VerticalPillShowsOneFormAtATime) {
    auto pill = std::make_shared<MatchDetailVerticalPillView>(ui::Rect{0, 0, 49, 36});
    UIDriver driver(pill);
    const std::string p = "MatchDetailVerticalPillView.";
    // Looks at the view's own hidden flag and not at its parents'. The id must exist, since the
    // result of find is dereferenced.
    auto shown = [&](const std::string& id) { return !driver.find(p + id)->isHidden(); };
    pill->configure(Vertical::graded(Vertical::Kind::played, "6", "7.5", false));
    EXPECT_TRUE(shown("stackView"));
    EXPECT_FALSE(shown("centralLabel"));
    EXPECT_EQ(driver.text(p + "voteLabel"), "6");
    EXPECT_EQ(driver.text(p + "fantaVoteLabel"), "7.5");
    EXPECT_EQ(pill->layer().borderWidth, 0);

    // Compact and playing: only the fantasy grade, a live-green border.
    pill->configure(Vertical::graded(Vertical::Kind::isPlaying, "6", "7.5", true));
    EXPECT_FALSE(shown("stackView"));
    EXPECT_TRUE(shown("centralLabel"));
    EXPECT_EQ(driver.text(p + "centralLabel"), "7.5");
    EXPECT_EQ(pill->layer().borderWidth, 1);
    EXPECT_EQ(pillRgb(pill->layer().borderColor.value()), (RGB{76, 237, 104}));

    // The percentage reuses the central label that held 7.5 a moment ago, and the bench flag
    // brings up the triangle.
    pill->configure(Vertical::hasNotPlayedYet(90, true, false));
    EXPECT_EQ(driver.text(p + "centralLabel"), "90%");
    EXPECT_TRUE(shown("triangleViewContainer"));
    // The image replaces both the label and the triangle, which were visible in the step before.
    pill->configure(Vertical::of(Vertical::Kind::injured));
    EXPECT_TRUE(shown("eventImageView"));
    EXPECT_FALSE(shown("centralLabel"));
    EXPECT_FALSE(shown("triangleViewContainer"));
    pill->configure(Vertical::of(Vertical::Kind::empty));
    EXPECT_FALSE(shown("eventImageView"));
    // The vote label was given a 6 by the first configure; an empty pill must clear it and not
    // merely hide it.
    EXPECT_EQ(driver.text(p + "voteLabel"), "");
    EXPECT_EQ(pill->layer().borderWidth, 0);
}

// The hidden state hides the pill itself, not just its contents, so the next configure has to show
// it again. A reused pill would otherwise stay invisible.
TEST_F(PillsTest, HorizontalPillHidesAndComesBack) {
    auto pill = std::make_shared<MatchDetailHorizontalPillView>(ui::Rect{0, 0, 49, 24});
    UIDriver driver(pill);
    const std::string p = "MatchDetailHorizontalPillView.";
    pill->configure(Horizontal::of(Horizontal::Kind::hidden));
    EXPECT_TRUE(pill->isHidden());
    pill->configure(Horizontal::of(Horizontal::Kind::injured));
    EXPECT_FALSE(pill->isHidden());
    // An injured player reads as 0% here, while the vertical pill shows an image for the same
    // state.
    EXPECT_EQ(driver.text(p + "centralLabel"), "0%");
    EXPECT_EQ(pill->layer().borderWidth, 1);
    // With no vote both grade labels carry SV, and the central label that held 0% has to go.
    pill->configure(Horizontal::of(Horizontal::Kind::didNotGetVote));
    EXPECT_TRUE(driver.find(p + "centralLabel")->isHidden());
    EXPECT_EQ(driver.text(p + "voteLabel"), "SV");
    EXPECT_EQ(driver.text(p + "fantaVoteLabel"), "SV");
}

} // namespace
} // namespace drovo::test
