// The release promise as a bid screen shows it: the box over the bid
// screen's relay (add, remove, the player block), and the list opened from it
// on a phone and a tablet: nothing chosen at first, one choice toggled by
// taps, "Aggiungi" writing the relay and closing, back leaving it alone, and
// the role order of both systems.
#include "Core/Scenes/Markets/Play/MarketsPlayTestSupport.hpp"

#include "Core/Helper/AssetColor.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayCoordinator.hpp"
#include "Core/Scenes/Markets/Play/Release/MarketsPlayReleasePromise.hpp"
#include "Core/Scenes/Markets/Play/Release/MarketsPlayReleasePromiseListController.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayBadgeViews.hpp"
#include "Core/View/Components/Buttons/PrimaryLargeWithShadowButton.hpp"
#include "Core/View/Components/Labels/BodyLarge.hpp"
#include "Core/View/Components/Labels/LabelLarge.hpp"
#include "Core/View/Components/Labels/LabelMedium.hpp"
#include "Core/View/Components/Labels/TitleMedium.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/TableView.hpp"

namespace drovo::test {
namespace {

// Gives a player one role list for each system, and the isVelandra flag of the view models decides
// which one counts. A test may leave the other list empty.
MarketsPlayReleasablePlayer promised(std::int64_t id, const std::string& name, std::vector<PlayerRole> classic,
                                     std::vector<PlayerRole> velandra, std::int64_t value, std::int64_t age = 25) {
    MarketsPlayReleasablePlayer player;
    player.playerModel.id = id;
    player.playerModel.name = name;
    player.playerModel.age = age;
    player.playerModel.teamName = "Club " + name;
    player.playerModel.classicRole = std::move(classic);
    player.playerModel.velandraRoles = std::move(velandra);
    player.releaseValue = value;
    return player;
}

// The relay is the link between the box, the list and the bid: a test sets it to stand for the
// bid's promise and reads it to see what the screens wrote.
class MarketsReleasePromiseTest : public MarketsPlayScreenTest {
protected:
    void SetUp() override {
        MarketsPlayScreenTest::SetUp();
        openStack();
    }
    static std::vector<MarketsPlayReleasablePlayerViewModel> rows(const std::vector<MarketsPlayReleasablePlayer>& players,
                                                                  bool isVelandra) {
        std::vector<MarketsPlayReleasablePlayerViewModel> out;
        // The rows take the same isVelandra as the list's model in openList(). With different
        // values the roles shown and the order of the rows would follow different systems.
        for (const auto& p : players) out.emplace_back(p, isVelandra, std::nullopt);
        return out;
    }
    // Opens the list the way the device asks for: pushed on a phone, in a modal stack on a tablet.
    // The transition is chosen here, so useTablet() has to come first. Each call builds a new
    // model over the same relay.
    std::shared_ptr<MarketsPlayReleasePromiseListController> openList(const std::vector<MarketsPlayReleasablePlayer>& players,
                                                                      bool isVelandra = false,
                                                                      MarketsType type = MarketsType::smartAuction) {
        auto model = std::make_shared<MarketsPlayReleasePromiseListViewModel>(rows(players, isVelandra), relay, isVelandra, type);
        auto list = std::make_shared<MarketsPlayReleasePromiseListController>(model);
        const auto transition = adaptiveNavigationTransition(list);
        transition.perform(navigation, {});
        settle();
        return list;
    }
    // Reads the names from the cells in screen order, so it shows the result of the list's
    // sorting.
    static std::vector<std::string> names(const std::shared_ptr<MarketsPlayReleasePromiseListController>& list) {
        std::vector<std::string> out;
        for (int i = 0; i < list->tableView->numberOfRows(0); ++i)
            if (auto cell = std::dynamic_pointer_cast<MarketsPlayReleasePromiseListCell>(list->tableView->cellForRow({0, i})))
                out.push_back(cell->playerNameLabel->text().value_or(""));
        return out;
    }

    // An empty optional means that the bid carries no promise.
    MarketsPlayPromiseRelay relay{std::nullopt};
};

TEST_F(MarketsReleasePromiseTest, TheBoxShowsAddsAndRemovesThePromise) {
    // Accepted before the model exists, so the box has to show the relay's current value and not
    // wait for a change.
    relay.accept(promised(7, "Rossi", {PlayerRole::D}, {PlayerRole::Dc}, 0, 23));
    // The last argument is the age limit, and it is inclusive: at 23 the badge shows for Rossi,
    // who is 23, and is hidden for Verdi, who is 24.
    auto model = std::make_shared<MarketsPlayReleasePromiseViewModel>(relay, false, 23);
    auto box = std::make_shared<MarketsPlayReleasePromiseView>();
    box->configure(model);
    settle(0.1);
    EXPECT_EQ(labelText(box->releasePromiseTitleLabel), "Promessa di svincolo");
    EXPECT_FALSE(box->playerContainer->isHidden()) << "a promise carried by the bid shows at once";
    EXPECT_TRUE(box->buttonContainer->isHidden());
    EXPECT_EQ(labelText(box->playerNameLabel), "Rossi");
    EXPECT_EQ(labelText(box->teamNameLabel), "Club Rossi");
    EXPECT_EQ(labelText(box->releaseValueLabel), "+0");
    EXPECT_FALSE(box->underView->isHidden()) << "23, the limit";

    int adds = 0;
    // The box does not open the list itself, it only signals the tap. The count is still 1 at the
    // end, so removing a player is not taken for adding one.
    auto subscription = model->addPlayerTapped().asObservable().subscribe([&](const rx::Void&) { ++adds; });
    ASSERT_TRUE(UIDriver(box).tap("MarketsPlayReleasePromiseView.removePlayerButton"));
    settle(0.1);
    // Removing writes the relay at once, with no confirmation in between.
    EXPECT_FALSE(relay.value());
    EXPECT_TRUE(box->playerContainer->isHidden());
    EXPECT_FALSE(box->buttonContainer->isHidden());
    EXPECT_EQ(labelText(box->buttonTitleLabel), "Aggiungi calciatore");
    EXPECT_EQ(labelText(box->releaseValueLabel), "+0") << "the value keeps its last text";
    ASSERT_TRUE(box->tapGestureRecognizer->tap());
    EXPECT_EQ(adds, 1);
    // The handler holds a reference to the local counter, so it is detached before the relay
    // changes again.
    subscription.dispose();

    // A promise set from outside, as the list does it, brings the player block back with the new
    // player's data.
    relay.accept(promised(8, "Verdi", {PlayerRole::A}, {PlayerRole::Pc}, 4, 24));
    settle(0.1);
    EXPECT_TRUE(box->underView->isHidden()) << "a year older than the limit";
    EXPECT_EQ(labelText(box->releaseValueLabel), "+4");
}

TEST_F(MarketsReleasePromiseTest, OnAPhoneTheListPicksOnePlayerAndPops) {
    relay.accept(std::nullopt);
    // The players are given in the order Zeta, Alfa, Bruno, so the order on screen can only come
    // from sorting. Alfa ends up in row 1, the row read below.
    auto list = openList({promised(1, "Zeta", {PlayerRole::D}, {}, 3), promised(2, "Alfa", {PlayerRole::D}, {}, 5),
                          promised(3, "Bruno", {PlayerRole::P}, {}, 1)});
    EXPECT_EQ(navigation->topViewController(), list);
    EXPECT_EQ(list->screenName(), "mkt_auc_free_promise");
    EXPECT_EQ(names(list), (std::vector<std::string>{"Bruno", "Alfa", "Zeta"})) << "P before D, names ascending";
    EXPECT_FALSE(list->button->isEnabled());
    EXPECT_EQ(list->button->title(ui::controlStateNormal), "Aggiungi");

    ASSERT_TRUE(driver().tap("Alfa"));
    settle(0.1);
    EXPECT_TRUE(list->button->isEnabled());
    auto selected = std::dynamic_pointer_cast<MarketsPlayReleasePromiseListCell>(list->tableView->cellForRow({0, 1}));
    EXPECT_EQ(selected->containerView->backgroundColor(), assetColor("secondaryContainer"));
    EXPECT_EQ(selected->releaseValueContainer->backgroundColor(), assetColor("secondary"));
    EXPECT_EQ(selected->releaseValueLabel->textColor, assetColor("onSecondary"));
    EXPECT_EQ(labelText(selected->releaseValueLabel), "+5");
    ASSERT_TRUE(driver().tap("Alfa"));
    settle(0.1);
    EXPECT_FALSE(list->button->isEnabled()) << "a second tap clears the choice";
    ASSERT_TRUE(driver().tap("Zeta"));
    settle(0.1);
    // Alfa was cleared and Zeta chosen, yet the choice lives only in the list's model until the
    // button is tapped.
    EXPECT_FALSE(relay.value()) << "nothing written before the confirmation";

    ASSERT_TRUE(driver().tap("MarketsPlayReleasePromiseListController.button"));
    // Read before settle(), because the tap writes the relay straight away. Only the closing of
    // the list needs time.
    ASSERT_TRUE(relay.value());
    EXPECT_EQ(relay.value()->playerModel.id, 1);
    settle();
    EXPECT_EQ(navigation->topViewController(), first);
}

TEST_F(MarketsReleasePromiseTest, OnATabletTheListIsDismissedAndBackWritesNothing) {
    // Has to precede openList(), which picks the transition when it is called.
    useTablet();
    const auto held = promised(9, "Held", {PlayerRole::C}, {}, 2);
    relay.accept(held);
    // The classic roles are empty, so the order has to come from the second role list: Por before
    // Dc puts Conti first. Neri and Bassi share Dc and go by descending name, the reverse of the
    // classic list, where Alfa stands before Zeta.
    auto list = openList({promised(4, "Neri", {}, {PlayerRole::Dc}, 1), promised(5, "Bassi", {}, {PlayerRole::Dc}, 1),
                          promised(6, "Conti", {}, {PlayerRole::Por}, 1)},
                         true, MarketsType::sealedBid);
    EXPECT_TRUE(navigation->presentedViewController()) << "presented in a modal stack";
    EXPECT_EQ(list->screenName(), "mkt_bid_free_promise");
    EXPECT_EQ(names(list), (std::vector<std::string>{"Conti", "Neri", "Bassi"})) << "equal roles by descending name";
    EXPECT_FALSE(list->button->isEnabled()) << "the bid's promise is not preselected";

    // Leaving with back: the promise stays.
    navigation->dismiss(false);
    settle();
    // The whole player is compared, not just the id, so no part of the promise may have changed.
    EXPECT_EQ(relay.value(), held);

    // The relay still holds player 9 when this list opens, and the confirmation below replaces him
    // with 4.
    list = openList({promised(4, "Neri", {}, {PlayerRole::Dc}, 1)}, true, MarketsType::sealedBid);
    ASSERT_EQ(names(list), (std::vector<std::string>{"Neri"})) << "a new list, nothing of the last one";
    ASSERT_TRUE(driver().tap("Neri"));
    ASSERT_TRUE(driver().tap("MarketsPlayReleasePromiseListController.button"));
    settle();
    EXPECT_EQ(relay.value()->playerModel.id, 4);
    // Confirming closes the modal stack by itself, where the case above had to dismiss it.
    EXPECT_FALSE(navigation->presentedViewController());

    // The relay holds player 4 by now, and the button is still disabled: a promise already made
    // does not count as a choice in the list.
    list = openList({}, true, MarketsType::sealedBid);
    EXPECT_FALSE(list->emptyView->isHidden());
    EXPECT_EQ(labelText(list->emptyView->label), "Nessun calciatore da svincolare");
    EXPECT_FALSE(list->button->isEnabled());
}

} // namespace
} // namespace drovo::test
