// The switch strip as a coach uses it: the two slots follow the line-up,
// their buttons open the player selection or clear the choice, the
// formation strip offers and stores formations, the info button opens the
// guide; and the add button's two looks.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Core/Helper/AssetColor.hpp"
#include "Core/Scenes/SetLineup/Model/SetLineupFieldBenchDataModel.hpp"
#include "Core/Scenes/SetLineup/SetLineupTestSupport.hpp"
#include "Core/Scenes/SetLineup/Switch/SetLineupSwitchAvailablePlayersState.hpp"
#include "Core/Scenes/SetLineup/Switch/SetLineupSwitchButton.hpp"
#include "Core/Scenes/SetLineup/Switch/SetLineupSwitchEngine.hpp"
#include "Core/Scenes/SetLineup/Switch/SetLineupSwitchFormationCell.hpp"
#include "Core/Scenes/SetLineup/Switch/SetLineupSwitchPlayerView.hpp"
#include "Core/Scenes/SetLineup/Switch/SetLineupSwitchResources.hpp"
#include "Core/Scenes/SetLineup/Switch/SetLineupSwitchSelectionView.hpp"
#include "Core/Scenes/SetLineup/Switch/SetLineupSwitchView.hpp"
#include "Core/Scenes/SetLineup/Switch/SetLineupSwitchViewModel.hpp"
#include "Core/ViewControllers/UIKitResources.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/CollectionReusableView.hpp"
#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"
#include "Platform/UI/LookCheck.hpp"
#include "Platform/UI/Window.hpp"
#include "support/ui/UIDriver.hpp"

namespace drovo::test {
namespace {

using R = PlayerRole;
using Kind = SetLineupSwitchSelectionViewState::Kind;

// Runs the real switch strip, view model and line-up model against an engine whose answer the test
// dictates. Each test on the fixture sets that answer, then calls build, which stores a league,
// fills one field and one bench place and connects the view. From there a test changes the choice
// in the model or taps through the UI driver, drains the dispatch queue and reads back the view,
// the model or the recorded delegate calls. The add button's look is checked at the end on a
// button of its own, without the fixture.
class SwitchViewsEngine : public SetLineupSwitchEngine {
public:
    // Ignores its arguments, as the Velandra variant does, so both sets of rules give the same
    // answer and only the view's handling of it is under test.
    tresk::SwitchBenchwarmersOutput classicBenchwarmers(std::int32_t, const std::string&, const std::vector<std::string>&,
                                                        const std::vector<tresk::SoccerPlayerTresk>&, bool) const override {
        return answer;
    }
    tresk::SwitchBenchwarmersOutput velandraBenchwarmers(std::int32_t, const std::string&,
                                                         const std::vector<tresk::SoccerPlayerTresk>&,
                                                         const std::vector<tresk::SoccerPlayerTresk>&, bool) const override {
        return answer;
    }
    tresk::SwitchBenchwarmersOutput answer;
};

// Keeps only which side was asked for, in the order of the taps; the available players and the
// switch type are dropped.
struct SwitchViewsDelegate : SetLineupSwitchViewModelNavigationDelegate {
    void showSwitchPlayerSelection(const SetLineupSwitchAvailablePlayersState&, SetLineupSwitchSelectionType type,
                                   SwitchType) override {
        shown.push_back(type);
    }
    std::vector<SetLineupSwitchSelectionType> shown;
};

class SwitchViewsTest : public SetLineupTest {
protected:
    void SetUp() override {
        SetLineupTest::SetUp();
        // The resources are registered before build creates a view, so that the strip's parts can
        // be found when it loads.
        registerUIKitResources();
        registerSetLineupSwitchResources();
    }

    // The order matters: the league is stored first, the model is made and filled next, and only
    // then are the view model and the view connected to it. The raw switch type must be one that
    // switchTypeFromRaw knows, since makeModel dereferences its result unchecked.
    void build(std::int64_t switchType) {
        LineupLeagueOptions options;
        options.switchTypeRaw = switchType;
        // The same code as the module relay's first value, so the league allows the formation in
        // play.
        options.moduli = {"352"};
        storeLeague(options);
        model = SetLineupFieldBenchDataModel::make(7, 42, 12, false).value();
        // Two roles, so that the card has a second badge to show. The bench player below has the
        // id 20 that the tests put in the engine's answer.
        model->placeOnField(lineupPlayer(5, {R::C, R::A}), {0, 4});
        model->placeOnBench(lineupPlayer(20, {R::C}), {0, 0});
        delegate = std::make_shared<SwitchViewsDelegate>();
        vm = makeModel(switchType);
        view = std::make_shared<SetLineupSwitchView>(ui::Rect{0, 0, 375, 140});
        view->configure(vm);
        // Lets the first values reach the slots before the driver reads them.
        dispatch::TestMode::runUntilIdle();
        ui = std::make_unique<UIDriver>(view);
    }
    // Separate from build so that a test can make a second view model on the same relays and
    // line-up. It takes whatever delegate the fixture holds at the time of the call.
    std::shared_ptr<SetLineupSwitchViewModel> makeModel(std::int64_t switchType) {
        return std::make_shared<SetLineupSwitchViewModel>(fieldReload.asObservable(), benchReload.asObservable(),
                                                          module.asObservable().mapToVoid(), model, delegate,
                                                          *switchTypeFromRaw(switchType), &engine);
    }
    std::shared_ptr<SetLineupSwitchSelectionView> slot(const std::string& name) const {
        return ui->find<SetLineupSwitchSelectionView>("SetLineupSwitchView." + name);
    }
    // What the slot shows: the card's name, or the add button's title and whether it takes a tap.
    struct Shown {
        bool cardShown;
        std::string name;
        bool buttonShown;
        bool buttonEnabled;
        // Lets one EXPECT_EQ compare the whole state of a slot, so a wrong field cannot go
        // unnoticed.
        bool operator==(const Shown&) const = default;
    };
    Shown shown(const std::string& name) const {
        auto s = slot(name);
        auto card = s->playerView.lock();
        auto button = s->button.lock();
        // The name is read even while the card is hidden. A cleared slot can therefore still
        // report the former player's name, as the bench slot does with "Player 20" after his
        // removal.
        return {card->isEffectivelyVisible(), card->playerNameLabel.lock()->text().value_or(""), button->isEffectivelyVisible(),
                button->isEnabled()};
    }
    // Both slots contain a button with the identifier "SetLineupSwitchPlayerView.remove", so a tap
    // on it has to be searched from within one slot.
    UIDriver slotDriver(const std::string& name) const { return UIDriver(slot(name)); }
    // The strip as the next layout pass shows it: each cell's text, " ✓" when its check shows.
    std::vector<std::string> formationTexts() const {
        // The cells are brought up to date by a layout pass; without it the list could still show
        // the state before the last change.
        view->layoutIfNeeded();
        std::vector<std::string> out;
        for (const auto& found :
             ui->findAll([](const ui::View& v) { return v.className() == SetLineupSwitchFormationCell::typeName; })) {
            // The class name was matched in the search, so the cast is expected to succeed and is
            // not checked.
            auto cell = std::dynamic_pointer_cast<SetLineupSwitchFormationCell>(found);
            out.push_back(cell->label.lock()->text().value_or("") + (cell->checkImage.lock()->isHidden() ? "" : " ✓"));
        }
        return out;
    }
    // Sets both sides every time, so passing nullopt clears that side. The queue is drained last,
    // so callers can read the slots at once.
    void choose(std::optional<FormationPlayer> field, std::optional<FormationPlayer> bench) {
        model->setSwitchFieldPlayer(std::move(field));
        model->setSwitchBenchPlayer(std::move(bench));
        dispatch::TestMode::runUntilIdle();
    }

    // The view models get a plain pointer to it. Declared first, it is destroyed last, after the
    // view model and the view.
    SwitchViewsEngine engine;
    std::shared_ptr<SetLineupFieldBenchDataModel> model;
    std::shared_ptr<SwitchViewsDelegate> delegate;
    // Behavior relays replay their current value to a new subscriber, so the view model has input
    // from the start without any reload being sent.
    rx::BehaviorRelay<rx::Void> fieldReload{rx::Void{}}, benchReload{rx::Void{}};
    rx::BehaviorRelay<std::string> module{"352"};
    std::shared_ptr<SetLineupSwitchViewModel> vm;
    std::shared_ptr<SetLineupSwitchView> view;
    std::unique_ptr<UIDriver> ui;
};

TEST_F(SwitchViewsTest, SlotsShowTheChosenPlayersAndTheirButtonsActOnTheRightSide) {
    using Bw = tresk::SwitchBenchwarmersOutput::AvailableBenchwarmer;
    // Player 20 may come in, with no formation attached to him.
    engine.answer = tresk::SwitchBenchwarmersOutput(std::vector{Bw(20, {})});
    build(2);
    // Nothing chosen: the starter's add button takes a tap, the bench's does not yet.
    EXPECT_EQ(shown("field"), (Shown{false, "", true, true}));
    EXPECT_EQ(shown("bench"), (Shown{false, "", true, false}));
    EXPECT_EQ(slot("field")->button.lock()->title(ui::controlStateNormal), std::optional<std::string>("Chi esce"));
    // tap reports whether the button took it, and the empty delegate list below confirms that
    // nothing got through.
    EXPECT_FALSE(slot("bench")->button.lock()->tap()) << "a disabled add button ignores the tap";
    EXPECT_TRUE(ui->find("SetLineupSwitchView.formations")->isHidden());
    EXPECT_TRUE(delegate->shown.empty());

    ASSERT_TRUE(ui->tap("Chi esce"));
    ASSERT_EQ(delegate->shown, (std::vector{SetLineupSwitchSelectionType::field}));

    // The starter chosen: his card, with his two roles; the bench slot opens up.
    choose(lineupPlayer(5, {R::C, R::A}), std::nullopt);
    // The add button is hidden behind the card but remains enabled, hence the true in last place.
    EXPECT_EQ(shown("field"), (Shown{true, "Player 5", false, true}));
    auto card = slot("field")->playerView.lock();
    EXPECT_EQ(card->firstRoleLabel.lock()->text(), std::optional<std::string>("C"));
    EXPECT_EQ(card->secondRoleLabel.lock()->text(), std::optional<std::string>("A"));
    EXPECT_FALSE(card->secondRoleContainer.lock()->isHidden());
    // The badges fill from the first, so two roles leave the third container hidden.
    EXPECT_TRUE(card->thirdRoleContainer.lock()->isHidden());
    EXPECT_EQ(card->firstRoleContainer.lock()->backgroundColor(), std::optional<ui::Color>(color(R::C)));
    EXPECT_EQ(shown("bench").buttonEnabled, true);

    ASSERT_TRUE(ui->tap("Chi entra"));
    // A tap on the starter's name picks another starter.
    ASSERT_TRUE(ui->tapAt({16 + 70, 16 + 15}));
    // The point tapped is (86, 31), inside the field card at the left. It adds a second "field"
    // after the "bench" from the add button.
    EXPECT_EQ(delegate->shown, (std::vector{SetLineupSwitchSelectionType::field, SetLineupSwitchSelectionType::bench,
                                            SetLineupSwitchSelectionType::field}));

    choose(lineupPlayer(5, {R::C, R::A}), lineupPlayer(20, {R::C}));
    EXPECT_EQ(shown("bench"), (Shown{true, "Player 20", false, true}));
    // One role only, so the second badge goes as well.
    EXPECT_TRUE(slot("bench")->playerView.lock()->secondRoleContainer.lock()->isHidden());

    // Removing the bench player leaves the starter; removing the starter empties both.
    ASSERT_TRUE(slotDriver("bench").tap("SetLineupSwitchPlayerView.remove"));
    dispatch::TestMode::runUntilIdle();
    // The removal must reach the line-up model, not just the card.
    EXPECT_EQ(model->switchBenchPlayer(), std::nullopt);
    EXPECT_TRUE(model->switchFieldPlayer().has_value());
    // The hidden card keeps its text. The add button is enabled because the starter is still
    // chosen.
    EXPECT_EQ(shown("bench"), (Shown{false, "Player 20", true, true}));
    ASSERT_TRUE(slotDriver("field").tap("SetLineupSwitchPlayerView.remove"));
    dispatch::TestMode::runUntilIdle();
    EXPECT_EQ(model->switchFieldPlayer(), std::nullopt);
    EXPECT_EQ(shown("field").buttonShown, true);
    // A bench player can be picked only for a chosen starter, so the button is disabled again.
    EXPECT_EQ(shown("bench").buttonEnabled, false);
}

TEST_F(SwitchViewsTest, FormationStripOffersTheCodesAndStoresTheTappedOne) {
    using Bw = tresk::SwitchBenchwarmersOutput::AvailableBenchwarmer;
    // The codes are given out of order; the strip is expected to list them ascending, as 343, 352,
    // 433.
    engine.answer = tresk::SwitchBenchwarmersOutput(std::vector{Bw(20, tresk::TacticSet{"433", "343", "352"})});
    build(3);
    EXPECT_TRUE(ui->find("SetLineupSwitchView.formations")->isHidden());
    // Before both players are chosen there are no cells at all, not merely a hidden strip.
    EXPECT_TRUE(formationTexts().empty());

    choose(lineupPlayer(5, {R::C, R::A}), lineupPlayer(20, {R::C}));
    EXPECT_FALSE(ui->find("SetLineupSwitchView.formations")->isHidden());
    // Nothing has been tapped yet: the check stands on the module the line-up already uses, 352.
    EXPECT_EQ(formationTexts(), (std::vector<std::string>{"3-4-3", "3-5-2 ✓", "4-3-3"})) << ui->dump();
    // The chosen box is filled, the others outlined.
    for (const auto& found :
         ui->findAll([](const ui::View& v) { return v.className() == SetLineupSwitchFormationCell::typeName; })) {
        auto cell = std::dynamic_pointer_cast<SetLineupSwitchFormationCell>(found);
        // The label carries dashes, while the engine and the model use the bare code.
        const bool chosen = cell->label.lock()->text() == std::optional<std::string>("3-5-2");
        SCOPED_TRACE(cell->label.lock()->text().value_or(""));
        auto box = cell->container.lock();
        // Fill and outline swap colours: the chosen box has a primary fill and a clear border, the
        // others a clear fill and an outline border. The border width is 2 in both cases, so the
        // border stays present and only its colour changes.
        EXPECT_EQ(box->backgroundColor(), std::optional<ui::Color>(chosen ? assetColor("primary") : ui::Color::clear()));
        EXPECT_EQ(box->layer().borderColor, std::optional<ui::Color>(chosen ? ui::Color::clear() : assetColor("outline")));
        EXPECT_EQ(box->layer().borderWidth, 2);
        EXPECT_EQ(cell->label.lock()->textColor, assetColor(chosen ? "onPrimary" : "outline"));
    }

    ASSERT_TRUE(ui->tap("4-3-3"));
    dispatch::TestMode::runUntilIdle();
    // The tapped label "4-3-3" is stored as "433", and the check moves to it from 3-5-2.
    EXPECT_EQ(model->switchFormation(), std::optional<std::string>("433"));
    EXPECT_EQ(formationTexts(), (std::vector<std::string>{"3-4-3", "3-5-2", "4-3-3 ✓"}));

    // Without the starter the strip goes and the formation is dropped.
    ASSERT_TRUE(slotDriver("field").tap("SetLineupSwitchPlayerView.remove"));
    dispatch::TestMode::runUntilIdle();
    EXPECT_TRUE(ui->find("SetLineupSwitchView.formations")->isHidden());
    // A stored formation belongs to the chosen pair, so it must not outlive the starter.
    EXPECT_EQ(model->switchFormation(), std::nullopt);
}

// In a phone's strip, both chosen players and the formations read whole: a
// name of two words on its lines (it showed "Cortese …"), the role's letter in
// its badge's middle (it stood against the badge's side), each code inside its
// cell (a "4-3-3" once ran past its cell).
TEST_F(SwitchViewsTest, ThePlayersAndTheFormationsReadWholeInAPhonesStrip) {
    using Bw = tresk::SwitchBenchwarmersOutput::AvailableBenchwarmer;
    engine.answer = tresk::SwitchBenchwarmersOutput(std::vector{Bw(20, tresk::TacticSet{"433", "343", "352"})});
    build(3);
    auto starter = lineupPlayer(5, {R::C, R::A});
    starter.name = "Cortese Federico";
    auto sub = lineupPlayer(20, {R::C});
    sub.name = "Ferrandi Sergej";
    // Puts the renamed players in the places build had filled, so that the line-up and the choice
    // agree on the names.
    model->placeOnField(starter, {0, 4});
    model->placeOnBench(sub, {0, 0});
    choose(starter, sub);
    auto window = std::make_shared<ui::Window>();
    window->setFrame({0, 0, 390, 844});
    window->makeKeyAndVisible();
    auto root = std::make_shared<ui::View>(ui::Rect{0, 0, 390, 844});
    root->setBackgroundColor(ui::Color::white());
    window->addSubview(root);
    // 358 points wide from x = 16 ends at 374, which leaves the same 16 on the right of a
    // 390-point screen.
    view->setFrame({16, 300, 358, 140});
    view->setBackgroundColor(ui::Color::white());
    root->addSubview(view);
    // The strip gets a pass of its own between two window passes, so that cells and labels it
    // creates or resizes have their final frames before the looks are checked.
    window->layoutIfNeeded();
    view->layoutIfNeeded();
    window->layoutIfNeeded();
    // Without cells the checks below would find no fault and pass for nothing.
    ASSERT_EQ(formationTexts().size(), 3u);
    std::vector<std::string> faults;
    // Keeps only faults on views whose name starts with "SetLineupSwitch", and only the five kinds
    // that concern cut, misplaced or overlapping content. The rest is not this strip's concern.
    for (const auto& fault : ui::checkLooks(*window))
        if (fault.view.rfind("SetLineupSwitch", 0) == 0 &&
            std::set<std::string>{"cut-text", "past-row", "badge-edge", "overlap", "off-screen"}.count(fault.kind))
            faults.push_back(fault.kind + " " + fault.view + " " + fault.detail);
    // Comparing with an empty list, rather than asking whether it is empty, prints each fault when
    // the test fails.
    EXPECT_EQ(faults, std::vector<std::string>{}) << ui->dump();
    // What was read: both cards, each with its name and its role badges.
    for (const char* side : {"field", "bench"}) {
        auto card = slot(side)->playerView.lock();
        ASSERT_TRUE(card) << side;
        EXPECT_TRUE(card->isEffectivelyVisible()) << side;
        EXPECT_FALSE(card->playerNameLabel.lock()->text().value_or("").empty()) << side;
        EXPECT_FALSE(card->firstRoleContainer.lock()->isHidden()) << side;
    }
    // Takes the screen out of the key window, so the fixture's strip is not left hanging in it
    // after the test.
    root->removeFromSuperview();
}

TEST_F(SwitchViewsTest, InfoButtonOpensTheGuideOnlyWithAValidLink) {
    engine.answer = tresk::SwitchBenchwarmersOutput(std::vector<tresk::SwitchBenchwarmersOutput::AvailableBenchwarmer>{});
    auto& app = ui::Application::shared();
    // The application object is shared and its list of opened links may hold entries from other
    // tests, so only the growth is compared.
    const auto before = app.openedURLs().size();
    build(2);
    ASSERT_TRUE(ui->tap("SetLineupSwitchView.info"));
    EXPECT_EQ(app.openedURLs().size(), before) << "no link configured: nothing opens";

    // The link is configured after the strip was built and still takes effect, so it has to be
    // looked up at the tap and not when the view is configured.
    configure({{"lineup_switch_guide_link", "https://guide.example/switch"}});
    ASSERT_TRUE(ui->tap("SetLineupSwitchView.info"));
    // Asserted, because back() on an empty list would be undefined.
    ASSERT_EQ(app.openedURLs().size(), before + 1);
    EXPECT_EQ(app.openedURLs().back().absoluteString(), "https://guide.example/switch");
}

TEST_F(SwitchViewsTest, ConfiguringAgainDropsTheFormerModelsBindings) {
    engine.answer = tresk::SwitchBenchwarmersOutput(std::vector<tresk::SwitchBenchwarmersOutput::AvailableBenchwarmer>{});
    build(2);
    auto firstDelegate = delegate;
    // Must be replaced before makeModel is called, so that each view model reports to a delegate
    // of its own and the test can tell which one got the tap.
    delegate = std::make_shared<SwitchViewsDelegate>();
    auto second = makeModel(2);
    view->configure(second);
    dispatch::TestMode::runUntilIdle();
    EXPECT_EQ(view->viewModel(), second);
    // Watches the first view model without owning it. Once the fixture's own pointer is reset, it
    // stays alive only if the view or a binding still holds it.
    std::weak_ptr<SetLineupSwitchViewModel> first = vm;
    vm.reset();
    ASSERT_TRUE(ui->tap("Chi esce"));
    // A binding left over from the first configure would send the same tap here too.
    EXPECT_TRUE(firstDelegate->shown.empty());
    EXPECT_EQ(delegate->shown, (std::vector{SetLineupSwitchSelectionType::field}));
    EXPECT_TRUE(first.expired()) << "the view keeps only the model it shows";
}

TEST(SetLineupSwitchButtonLook, EnabledIsFilledAndDisabledADimmedDashedOutline) {
    const ui::Color violet{110 / 255.0, 40 / 255.0, 243 / 255.0};
    auto button = std::make_shared<SetLineupSwitchButton>(ui::Rect{0, 0, 160, 60});
    struct Case {
        bool enabled;
        std::optional<ui::Color> background;
        std::vector<double> dashes;
        std::optional<ui::Color> stroke;
        double opacity;
    };
    // Disabled comes first, so the enabled case must also undo the dashes, the violet stroke and
    // the 0.5 opacity on the same button.
    const Case cases[] = {{false, ui::Color::clear(), {4, 4}, violet, 0.5}, {true, violet, {}, ui::Color::clear(), 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.enabled);
        button->setEnabled(c.enabled);
        EXPECT_EQ(button->backgroundColor(), c.background);
        EXPECT_EQ(button->border()->lineDashPattern, c.dashes);
        EXPECT_EQ(button->border()->strokeColor, c.stroke);
        EXPECT_EQ(button->border()->opacity, c.opacity);
    }
    // Title colours are stored per state, so both can be read whichever state the button is in.
    EXPECT_EQ(button->titleColor(ui::controlStateDisabled), std::optional<ui::Color>(violet));
    EXPECT_EQ(button->titleColor(ui::controlStateNormal), std::optional<ui::Color>(ui::Color::white()));
    EXPECT_EQ(button->intrinsicContentSize().height, 60);

    // Each display pass redraws the outline on the bounds; the layer is added once.
    for (int pass = 0; pass < 2; ++pass) {
        // Marks the button dirty and draws it at once. The second round would expose an outline
        // layer that is added on every draw.
        button->setNeedsDisplay();
        button->displayIfNeeded();
    }
    // Compares layer pointers, so it counts this very outline and not other sublayers.
    EXPECT_EQ(std::count(button->layer().sublayers().begin(), button->layer().sublayers().end(), button->border()), 1);
    // The frame equals the button's bounds, 160 by 60, so the outline follows the button's edge.
    EXPECT_EQ(button->border()->frame, (ui::Rect{0, 0, 160, 60}));
    EXPECT_EQ(button->border()->lineWidth, 2);
    // Clipping goes with the corner radius of 10 below: together they keep what is drawn at the
    // edges within the rounded shape.
    EXPECT_TRUE(button->layer().masksToBounds);
    EXPECT_EQ(button->layer().cornerRadius, 10);
}

} // namespace
} // namespace drovo::test
