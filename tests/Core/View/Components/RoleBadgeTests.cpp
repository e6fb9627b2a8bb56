// The two role badge views: the vertical stack of circles and the three
// rounded labels, with the stack's model.
#include <gmock/gmock.h>

#include "Core/Manager/LeagueInfo/LeagueInfo.hpp"
#include "Core/Scenes/Shared/Players/RolesStackView.hpp"
#include "Core/Scenes/Shared/Players/RolesStackViewModel.hpp"
#include "Core/View/Components/Game/PlayerRolesView.hpp"
#include "Core/View/Components/Shapes/CircleView.hpp"
#include "Core/View/Components/Style/ReadableInk.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"
#include "Platform/UI/LookCheck.hpp"
#include "Platform/UI/StackView.hpp"
#include "UIKitTest.hpp"

namespace drovo {
namespace {

class RoleBadges : public test::UIKitTest {
protected:
    // Two tests switch the shared league to velandra. The test of a classic league does not set
    // the type itself, so it depends on this reset when it runs after them.
    void TearDown() override {
        LeagueInfo::shared().setLeagueType(LeagueType::classic);
        UIKitTest::TearDown();
    }
    // A text that is absent reads as an empty one here, so the tests do not tell a circle never
    // filled from one that was cleared.
    static std::string circleText(CircleView& circle) { return circle.label()->text().value_or(""); }
    static std::optional<ui::Color> circleFill(CircleView& circle) { return circle.innerView()->backgroundColor(); }
};

TEST_F(RoleBadges, TheModelTakesTheFirstThreeRolesAndPForNone) {
    // With no roles the model still fills its first circle, using P and its colour, because that
    // circle is not optional. The other two are optional and stay empty.
    RolesStackViewModel none({}, false);
    EXPECT_EQ(none.firstCircleViewViewModel.text, "P");
    EXPECT_EQ(none.firstCircleViewViewModel.backgroundColor, color(PlayerRole::P));
    EXPECT_FALSE(none.secondCircleViewViewModel);
    // Four roles for three places: the first three are taken in their order and A is dropped.
    RolesStackViewModel four({PlayerRole::Dc, PlayerRole::M, PlayerRole::W, PlayerRole::A}, true);
    EXPECT_EQ(four.firstCircleViewViewModel.text, "Dc");
    ASSERT_TRUE(four.secondCircleViewViewModel && four.thirdCircleViewViewModel);
    EXPECT_EQ(four.secondCircleViewViewModel->text, "M");
    EXPECT_EQ(four.thirdCircleViewViewModel->backgroundColor, color(PlayerRole::W));
    EXPECT_TRUE(four.isCompact);
}

TEST_F(RoleBadges, TheStackOverlapsItsCirclesAndFillsTheView) {
    auto stack = show(std::make_shared<RolesStackView>(ui::Rect{0, 0, 20, 44}));
    auto circles = stack->circlesStackView();
    EXPECT_EQ(circles->axis, ui::StackView::Axis::vertical);
    // A negative spacing makes neighbours overlap by 4. With two overlaps, the three circles
    // together are 44 + 2 * 4 = 52 high inside a view of 44.
    EXPECT_EQ(circles->spacing, -4);
    EXPECT_EQ(circles->distribution, ui::StackView::Distribution::fillProportionally);
    EXPECT_EQ(circles->arrangedSubviews(),
              (std::vector<ui::ViewPtr>{stack->firstCircleView(), stack->secondCircleView(), stack->thirdCircleView()}));
    EXPECT_EQ(circles->frame(), stack->bounds());
    EXPECT_EQ(stack->backgroundColor(), ui::Color::clear());
}

TEST_F(RoleBadges, AClassicLeagueFillsOnlyTheFirstCircle) {
    auto stack = show(std::make_shared<RolesStackView>(ui::Rect{0, 0, 20, 44}));
    // The model carries all three roles; it is the view that looks at the league and fills only
    // the first circle.
    stack->configure(RolesStackViewModel({PlayerRole::D, PlayerRole::C, PlayerRole::A}, false));
    EXPECT_EQ(circleText(*stack->firstCircleView()), "D");
    EXPECT_EQ(circleFill(*stack->firstCircleView()), color(PlayerRole::D));
    EXPECT_EQ(circleText(*stack->secondCircleView()), "");
    EXPECT_EQ(circleText(*stack->thirdCircleView()), "");
    EXPECT_FALSE(stack->secondCircleView()->isHidden()) << "circles are not hidden";
}

TEST_F(RoleBadges, ACompactStackShowsOneCircleWithoutTextOnlyInVelandra) {
    struct Case {
        LeagueType league;
        std::string firstText;
    };
    // The same compact model in both leagues. Velandra shows the colour alone, while classic
    // ignores the compact flag and keeps the text "Ds". The second circle stays empty in both
    // cases.
    for (const auto& c : std::vector<Case>{{LeagueType::velandra, ""}, {LeagueType::classic, "Ds"}}) {
        LeagueInfo::shared().setLeagueType(c.league);
        auto stack = show(std::make_shared<RolesStackView>(ui::Rect{0, 0, 20, 44}));
        stack->configure(RolesStackViewModel({PlayerRole::Ds, PlayerRole::E}, true));
        EXPECT_EQ(circleText(*stack->firstCircleView()), c.firstText);
        EXPECT_EQ(circleFill(*stack->firstCircleView()), color(PlayerRole::Ds));
        EXPECT_EQ(circleText(*stack->secondCircleView()), "");
    }
}

TEST_F(RoleBadges, CirclesAConfigurationLeavesOutKeepTheirRolesUntilReset) {
    LeagueInfo::shared().setLeagueType(LeagueType::velandra);
    auto stack = show(std::make_shared<RolesStackView>(ui::Rect{0, 0, 20, 44}));
    stack->configure(RolesStackViewModel({PlayerRole::Dc, PlayerRole::E, PlayerRole::M}, false));
    // The new model has one role, so only the first circle is written and the other two keep E and
    // M from the call before. Whoever reuses a stack has to call reset() before configuring it
    // with fewer roles.
    stack->configure(RolesStackViewModel({PlayerRole::Por}, false));
    EXPECT_EQ(circleText(*stack->firstCircleView()), "Por");
    EXPECT_EQ(circleText(*stack->secondCircleView()), "E");
    EXPECT_EQ(circleText(*stack->thirdCircleView()), "M");
    EXPECT_EQ(circleFill(*stack->thirdCircleView()), color(PlayerRole::M));
    stack->reset();
    for (const auto& circle : {stack->firstCircleView(), stack->secondCircleView(), stack->thirdCircleView()}) {
        // reset() clears the fill as well as the text; otherwise an empty coloured circle would
        // remain.
        EXPECT_EQ(circleText(*circle), "");
        EXPECT_EQ(circleFill(*circle), ui::Color::clear());
    }
}

// A host whose layout file places a roles view, as a statistics cell would.
class RolesHost : public ui::View {
public:
    using ui::View::View;
    // Weak, like an outlet: the view belongs to its parent in the layout, and the host only refers
    // to it.
    std::weak_ptr<PlayerRolesView> roles;
};

// Builds a roles view the way a layout file does, with its options set before it joins a tree.
// Each call registers the same name again, so the height and border flag of the latest call apply.
// The view is returned without its host.
std::shared_ptr<PlayerRolesView> rolesFromHostLayout(double height, bool hideBorders) {
    const std::string name = "RoleBadgeTests.Host";
    ui::LayoutBuilderRegistry::shared().registerNibFor<RolesHost>(name, [height, hideBorders](RolesHost& owner) {
        auto root = std::make_shared<ui::View>(ui::fromNib, ui::Rect{0, 0, 100, height});
        auto roles = std::make_shared<PlayerRolesView>(ui::fromNib, ui::Rect{0, 0, 30, height});
        roles->shouldHideBorders = hideBorders;
        root->addSubview(roles);
        owner.roles = roles;
        return root;
    });
    auto host = std::make_shared<RolesHost>();
    auto content = ui::LayoutBuilderRegistry::shared().instantiateNib(name, {nullptr, host.get()});
    // Turned into a strong pointer before the layout's content goes away at the end of the
    // function. The host's own pointer is weak and would not keep the view alive for the caller.
    auto roles = host->roles.lock();
    if (content) content->removeFromSuperview();
    return roles;
}

TEST_F(RoleBadges, PlayerRolesTextGrowsWithTheHeightUpTo13) {
    // The pairs fit a third of the height less 4, with a limit of 13: 45 gives 11, 30 gives 6, and
    // 60 would give 16 but stops at 13.
    for (const auto& [height, size] : std::vector<std::pair<double, double>>{{45, 11}, {60, 13}, {30, 6}}) {
        auto roles = show(rolesFromHostLayout(height, false));
        ASSERT_TRUE(roles);
        // Asks for a fresh pass, so the font is checked after a layout at this height; repeating
        // the pass must not change the size.
        roles->setNeedsLayout();
        roles->layoutIfNeeded();
        for (const auto& label : roles->labels()) {
            EXPECT_EQ(label->font->pointSize(), size) << height;
            EXPECT_EQ(label->font->name(), "Lato-Black");
        }
    }
}

TEST_F(RoleBadges, PlayerRolesShowsUpToThreeRolesAndKeepsEmptyPlaces) {
    auto roles = show(rolesFromHostLayout(45, false));
    ASSERT_TRUE(roles);
    EXPECT_EQ(roles->layer().borderWidth, 1);
    EXPECT_EQ(roles->layer().borderColor, ui::Color(236 / 255.0, 237 / 255.0, 241 / 255.0));
    EXPECT_EQ(roles->backgroundColor(), ui::Color(251 / 255.0, 251 / 255.0, 251 / 255.0));
    EXPECT_EQ(roles->layer().cornerRadius, 5);
    EXPECT_TRUE(roles->clipsToBounds());
    // One role more than there are labels: M is dropped, and the third label shows E.
    roles->configure({PlayerRole::Dc, PlayerRole::Dd, PlayerRole::E, PlayerRole::M});
    const auto& labels = roles->labels();
    EXPECT_EQ(labels[0]->text(), "Dc");
    EXPECT_EQ(labels[2]->text(), "E");
    EXPECT_EQ(labels[2]->backgroundColor(), color(PlayerRole::E));
    EXPECT_EQ(labels[2]->alpha(), 1);
    EXPECT_EQ(labels[1]->layer().cornerRadius, 5);
    // Every letter reads on its fill: white on the dark ones, dark on the
    // goalkeeper's orange and the defenders' green.
    roles->configure({PlayerRole::P, PlayerRole::D, PlayerRole::A});
    for (std::size_t i = 0; i < 3; ++i) {
        // Colours are compared in their light variants, and the fill is optional, so it is read
        // only after configure() has set one.
        const auto ink = labels[i]->textColor.light(), fill = labels[i]->backgroundColor()->light();
        EXPECT_GE(ui::contrastRatio(ink.red, ink.green, ink.blue, fill.red, fill.green, fill.blue), ui::minimumTextContrast)
            << labels[i]->text().value_or("");
    }
    EXPECT_EQ(labels[2]->textColor, ui::Color::white()) << "the forwards' red keeps its white letter";
    // An empty list makes the labels transparent instead of hiding them, so the layout stays the
    // same whether or not there are roles.
    roles->configure({});
    for (const auto& label : labels) {
        EXPECT_EQ(label->alpha(), 0);
        EXPECT_FALSE(label->isHidden()) << "the label keeps its place";
    }
    EXPECT_EQ(roles->layer().borderWidth, 1) << "the frame stays";

    // Hiding the borders takes away the background too, not just the line.
    auto plain = show(rolesFromHostLayout(45, true));
    EXPECT_EQ(plain->backgroundColor(), ui::Color::clear());
    EXPECT_EQ(plain->layer().borderWidth, 0);
}

// A coloured text's ink: kept while it reads on its fill, else darkened in
// its own hue just far enough (one step less would not read), or as far as
// a higher contrast asks.
TEST_F(RoleBadges, AReadableShadeIsTheSameHueDarkenedJustEnough) {
    auto ratio = [](const ui::Color& ink, const ui::Color& fill) {
        const auto i = ink.light(), f = fill.light();
        return ui::contrastRatio(i.red, i.green, i.blue, f.red, f.green, f.blue);
    };
    const auto white = ui::Color::white();
    const auto blue = ui::Color::hex(0x1169F7);
    // Ink that reads already must come back unchanged, so the comparison is exact and leaves no
    // room for a rounding difference.
    EXPECT_EQ(readableShade(blue, white), blue) << "already readable";
    // A contrast of 0 asks for the default, which is the minimum plus 0.2; a higher value is taken
    // as the target itself.
    struct Case {
        ui::Color ink, fill;
        double contrast;
    };
    for (const Case& c : {Case{ui::Color::hex(0xF8AB11), white, 0}, Case{ui::Color::hex(0xF8AB11), ui::Color::hex(0xFFF1CC), 0},
                          Case{blue, ui::Color::hex(0xDCE6FF), 8.5}}) {
        const auto ink = readableShade(c.ink, c.fill, c.contrast);
        // By default a little over the minimum, so the glyphs' soft edges keep it.
        const double wanted = c.contrast > 0 ? c.contrast : ui::minimumTextContrast + 0.2;
        EXPECT_GE(ratio(ink, c.fill), wanted);
        const auto before = c.ink.light(), after = ink.light();
        // Darkening multiplies all three channels by one factor, so the ratio between two of them
        // stays the same. The tolerance covers floating-point rounding only.
        EXPECT_NEAR(after.red / after.blue, before.red / before.blue, 1e-9) << "the same hue";
        EXPECT_LT(after.green, before.green) << "darker";
        // Dividing the channels recovers the factor that was applied, and 0.02 is one step of the
        // search. If the ink ended at 0.60 of its brightness, the same ink at 0.62 must miss the
        // target; otherwise it was darkened too far.
        const double k = after.blue / before.blue + 0.02; // one step lighter
        const ui::Color lighter(ui::RGBA{before.red * k, before.green * k, before.blue * k, before.alpha});
        EXPECT_LT(ratio(lighter, c.fill), wanted) << "no darker than it needs";
    }
}

} // namespace
} // namespace drovo
