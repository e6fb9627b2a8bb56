// Player roles as text and JSON, their names, colours, numbers and lists,
// and the badges that show them.
#include <gmock/gmock.h>

#include "Core/Manager/LeagueInfo/LeagueInfo.hpp"
#include "Core/Model/Lineup/PlayerRole.hpp"
#include "Core/View/Components/Game/HorizontalPlayerRolesView.hpp"
#include "Core/View/Components/Game/SingleRoleView.hpp"
#include "Core/View/Components/Labels/InsetLabel.hpp"
#include "Core/View/Components/Shapes/CircleViewViewModel.hpp"
#include "Platform/Foundation/JsonCoding.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"
#include "Platform/UI/LookCheck.hpp"
#include "UIKitTest.hpp"

namespace drovo {
namespace {

using Role = PlayerRole;

// The round-trip and numbers tests walk this list. It is written by hand, so a role added to the
// enum stays untested here until it is added too. The numbers test also uses the positions,
// pairing allRoles[i] with classic[i].
const std::vector<Role> allRoles{Role::P,  Role::Por, Role::D, Role::Ds, Role::Dc, Role::Dd, Role::B,  Role::C, Role::Cs,
                                 Role::Cc, Role::Cd,  Role::M, Role::E,  Role::A,  Role::W,  Role::Pc, Role::T};

class PlayerRoles : public test::UIKitTest {
protected:
    // The league type lives in a shared object that outlasts each test. The numbers test leaves it
    // on velandra, so classic is put back here, which also happens when an assertion ends the test
    // early.
    void TearDown() override {
        LeagueInfo::shared().setLeagueType(LeagueType::classic);
        UIKitTest::TearDown();
    }
};

TEST_F(PlayerRoles, CodesRoundTripAsTextAndJsonAndNothingElseParses) {
    for (auto role : allRoles) {
        SCOPED_TRACE(toRaw(role));
        EXPECT_EQ(playerRoleFromRaw(toRaw(role)), role);
        auto json = fnd::json::encode(role);
        // A fatal assertion, because the next lines read value(), which has a meaning only for a
        // successful result.
        ASSERT_TRUE(json.isSuccess());
        EXPECT_EQ(json.value(), "\"" + toRaw(role) + "\"");
        auto back = fnd::json::decode<Role>(json.value());
        ASSERT_TRUE(back.isSuccess());
        EXPECT_EQ(back.value(), role);
    }
    // Near misses of valid codes: wrong case, a space at either end, no text, an unknown letter.
    // The parser must match the whole text exactly, without trimming it or folding its case.
    for (const char* text : {"POR", "Por ", " Por", "", "por", "X"}) {
        EXPECT_EQ(playerRoleFromRaw(text), std::nullopt) << text;
    }
    // The text is well-formed JSON, so the failure has to come from looking up the role. The 7
    // further down fails earlier in kind: it is a number where a string is wanted.
    auto bad = fnd::json::decode<Role>("\"POR\"");
    ASSERT_TRUE(bad.isFailure());
    EXPECT_EQ(bad.error().code(), 4864); // data corrupted
    EXPECT_TRUE(fnd::json::decode<Role>("7").isFailure());
    // The text splits at the semicolons into Por, XX, Dc, an empty piece and C. The unknown and
    // the empty piece are dropped without failing the list, and the other three keep their order.
    EXPECT_THAT(playerRoleList("Por;XX;Dc;;C"), testing::ElementsAre(Role::Por, Role::Dc, Role::C));
}

TEST_F(PlayerRoles, NamesNumbersAndListsFollowTheTable) {
    EXPECT_EQ(displayName(Role::Ds), "Difesore Sinistro");
    EXPECT_EQ(displayName(Role::A), "Attacante");
    // Some roles have no display name and give nullopt rather than their code. Callers need a
    // fallback; the spoken description uses an empty text in that place.
    EXPECT_EQ(displayName(Role::Dc), std::nullopt);
    EXPECT_EQ(displayName(Role::Cc), std::nullopt);
    EXPECT_EQ(displayName(Role::Por), "Portiere");

    auto& league = LeagueInfo::shared();
    EXPECT_EQ(league.roleIdentifier(Role::C), 3);
    EXPECT_EQ(league.roleIdentifier(Role::A), 4);
    // Taken while the league is still classic. After the switch the loop compares each role with
    // its number here, so this must be filled before setLeagueType.
    std::vector<int> classic;
    for (auto role : allRoles) classic.push_back(league.roleIdentifier(role));
    league.setLeagueType(LeagueType::velandra); // read at each call
    EXPECT_EQ(league.roleIdentifier(Role::C), 12);
    EXPECT_EQ(league.roleIdentifier(Role::A), 15);
    // Only two roles change their number with the league: C goes from 3 to 12 and A from 4 to 15.
    // The other fifteen must give the same number in both.
    for (std::size_t i = 0; i < allRoles.size(); ++i)
        if (allRoles[i] != Role::C && allRoles[i] != Role::A) {
            EXPECT_EQ(league.roleIdentifier(allRoles[i]), classic[i]) << toRaw(allRoles[i]);
        }
    // The free function takes the league as an argument and ignores the shared setting. At this
    // point the shared league is velandra, yet asking for classic still gives the classic answer.
    EXPECT_EQ(roleIdentifier(Role::Cs, LeagueType::velandra), 101);
    EXPECT_EQ(roleIdentifier(Role::Cd, LeagueType::classic), 103);

    EXPECT_THAT(classicRoles(), testing::ElementsAre(Role::P, Role::D, Role::C, Role::A));
    EXPECT_THAT(velandraRoles(), testing::ElementsAre(Role::Por, Role::Dc, Role::B, Role::Dd, Role::Ds, Role::E, Role::M, Role::C,
                                                      Role::W, Role::T, Role::A, Role::Pc));
    // These three have role numbers but no place in velandra, neither in the list nor in the order
    // table. Look them up with count() or find() before calling at() on the table.
    for (auto role : {Role::Cs, Role::Cc, Role::Cd}) {
        EXPECT_EQ(velandraOrder().count(role), 0u);
        EXPECT_THAT(velandraRoles(), testing::Not(testing::Contains(role)));
    }
    // The list and the order table differ in one pair: the list has W before T, while the table
    // ranks T first. Sorting the list by the table therefore swaps just these two and leaves the
    // other ten where they were.
    EXPECT_LT(velandraOrder().at(Role::T), velandraOrder().at(Role::W));
    std::vector<Role> sorted = velandraRoles();
    std::sort(sorted.begin(), sorted.end(), [](Role a, Role b) { return velandraOrder().at(a) < velandraOrder().at(b); });
    EXPECT_THAT(sorted, testing::ElementsAre(Role::Por, Role::Dc, Role::B, Role::Dd, Role::Ds, Role::E, Role::M, Role::C, Role::T,
                                             Role::W, Role::A, Role::Pc));
}

TEST_F(PlayerRoles, SharedRolesAndTheSpokenDescription) {
    struct Case {
        std::vector<Role> a, b;
        bool shares;
    };
    // P and Por are both spoken as Portiere but do not count as shared, since the roles are
    // compared and not their names. An empty list shares nothing, not even with another empty
    // list.
    for (const auto& c : {Case{{Role::Dc, Role::Dd}, {Role::Dd}, true}, Case{{Role::P}, {Role::Por}, false},
                          Case{{}, {Role::P}, false}, Case{{}, {}, false}, Case{{Role::W, Role::T}, {Role::A, Role::T}, true}})
        EXPECT_EQ(sharesRole(c.a, c.b), c.shares);
    // Each role adds its name and a full stop, with no space between. A role without a name still
    // adds its stop, so Dc and E give "." followed by "Esterno.".
    EXPECT_EQ(accessibleDescription({Role::P, Role::D}), "Portiere.Difensore.");
    EXPECT_EQ(accessibleDescription({Role::Dc, Role::E}), ".Esterno.");
    EXPECT_EQ(accessibleDescription({}), "");
}

TEST_F(PlayerRoles, BadgeColoursAndTheDefendersStayLightInDarkMode) {
    EXPECT_EQ(color(Role::P), ui::Color(248 / 255.0, 171 / 255.0, 17 / 255.0));
    EXPECT_EQ(color(Role::M).light(), (ui::RGBA{17 / 255.0, 105 / 255.0, 247 / 255.0, 1}));
    EXPECT_EQ(color(Role::Pc), color(Role::A));
    EXPECT_EQ(color(Role::W), ui::Color(188 / 255.0, 55 / 255.0, 1));
    auto green = color(Role::B);
    // The badge's green is fixed to the light variant of the named colour, so resolving it for
    // dark mode gives the light value. The next line proves that the named colour really has a
    // different dark variant; without that this check would pass for an unpinned colour too.
    EXPECT_EQ(green.resolved(ui::UserInterfaceStyle::dark), ui::Color::named("greenAppleTwo").light());
    EXPECT_NE(ui::Color::named("greenAppleTwo").dark(), ui::Color::named("greenAppleTwo").light());
    CircleViewViewModel badge(Role::Ds);
    EXPECT_EQ(badge.text, "Ds");
    EXPECT_EQ(badge.backgroundColor, color(Role::Ds));
}

TEST_F(PlayerRoles, TintedBadgeShowsTheColourAtTwentyPercentBehindColouredText) {
    auto badge = show(std::make_shared<SingleRoleView>(ui::Rect{0, 0, 18, 18}));
    auto label = badge->label.lock();
    // The insets start at a value other than zero so that the later check for 0 shows configure()
    // clearing them.
    label->topInset = label->leftInset = 3;
    badge->configure(Role::A, true);
    auto red = ui::Color(242 / 255.0, 26 / 255.0, 60 / 255.0);
    // With the tint flag, the role's colour goes to the text at full strength and to the container
    // at an alpha of 0.2.
    EXPECT_EQ(badge->container.lock()->backgroundColor(), red.withAlpha(0.2));
    EXPECT_EQ(label->textColor, red);
    EXPECT_EQ(label->text(), "A");
    EXPECT_EQ(label->topInset, 0);
    EXPECT_TRUE(label->needsDisplay());
    // The same badge is configured again without the tint: the red letter from the call before
    // must not stay behind on the red fill.
    badge->configure(Role::A, false);
    EXPECT_EQ(label->textColor, ui::Color::white());
    // White cannot be read on the light orange and green fills: their letters go dark.
    for (auto role : {Role::Por, Role::Dc}) {
        badge->configure(role, false);
        EXPECT_EQ(badge->container.lock()->backgroundColor(), color(role));
        // The test measures the contrast instead of naming a colour, so the dark ink may change as
        // long as it stays readable on the fill.
        const auto ink = label->textColor.light(), fill = color(role).light();
        EXPECT_GE(ui::contrastRatio(ink.red, ink.green, ink.blue, fill.red, fill.green, fill.blue), ui::minimumTextContrast)
            << toRaw(role);
    }
    EXPECT_EQ(badge->intrinsicContentSize(), (ui::Size{18, 18}));
}

TEST_F(PlayerRoles, RolesRowTakesTheNameOutWhenAskedAndRoundsItsBadges) {
    // Filled by the layout builder, which runs only inside instantiateNib() below. They are empty
    // until then, and the builder captures them by reference.
    std::shared_ptr<HorizontalPlayerRolesView> withName, withoutName;
    ui::LayoutBuilderRegistry::shared().registerNib("PlayerCell", [&](ui::NibOwner) {
        auto root = std::make_shared<ui::View>(ui::fromNib, ui::Rect{0, 0, 320, 40});
        withName = std::make_shared<HorizontalPlayerRolesView>(ui::fromNib, ui::Rect{0, 0, 200, 18});
        withoutName = std::make_shared<HorizontalPlayerRolesView>(ui::fromNib, ui::Rect{0, 20, 200, 18});
        // Set inside the builder, before the view joins any tree, as a layout file would set it.
        withoutName->shouldShowNameLabel = false;
        root->addSubview(withName);
        root->addSubview(withoutName);
        return root;
    });
    show(ui::LayoutBuilderRegistry::shared().instantiateNib("PlayerCell"));
    EXPECT_NE(withName->nameLabel.lock()->superview(), nullptr);
    EXPECT_TRUE(withoutName->nameLabel.expired()); // out of the tree, and the outlet is weak
    for (const auto& role : {withName->firstRoleLabel.lock(), withName->thirdRoleLabel.lock()}) {
        // 9 is half the row's height of 18, which rounds the ends of a badge fully. Clipping keeps
        // the fill inside the rounded edge.
        EXPECT_EQ(role->layer().cornerRadius, 9);
        EXPECT_TRUE(role->clipsToBounds());
    }
}

TEST_F(PlayerRoles, InsetLabelGrowsByItsInsetsAndDrawsInsideThem) {
    // A label without insets gives the base size, so the expected values depend on the insets
    // alone and not on the font's measurements.
    auto plain = std::make_shared<ui::Label>();
    plain->setText("Portiere");
    auto inset = std::make_shared<InsetLabel>(ui::Rect{0, 0, 100, 20});
    inset->setText("Portiere");
    inset->topInset = 4;
    inset->leftInset = 8;
    inset->bottomInset = 4;
    inset->rightInset = 8;
    // The insets add up per axis: 8 + 8 = 16 in width and 4 + 4 = 8 in height.
    EXPECT_EQ(inset->intrinsicContentSize().width, plain->intrinsicContentSize().width + 16);
    EXPECT_EQ(inset->intrinsicContentSize().height, plain->intrinsicContentSize().height + 8);
    EXPECT_EQ(inset->sizeThatFits({50, 50}).width, plain->sizeThatFits({50, 50}).width + 16);
    inset->isRounded = true;
    show(inset);
    // The text's area is the bounds less the insets: it starts at 8, 4 and measures 100 - 16 = 84
    // by 20 - 8 = 12.
    EXPECT_EQ(inset->textRect(), (ui::Rect{8, 4, 84, 12}));
    EXPECT_EQ(inset->layer().cornerRadius, 10);
    EXPECT_TRUE(inset->clipsToBounds());
    // The radius is half the height and has to follow it: 20 gives 10, and 30 gives 15. It is
    // worked out during layout, so the pass must run before the check.
    inset->setFrame({0, 0, 100, 30});
    inset->layoutIfNeeded();
    EXPECT_EQ(inset->layer().cornerRadius, 15);
}

} // namespace
} // namespace drovo
