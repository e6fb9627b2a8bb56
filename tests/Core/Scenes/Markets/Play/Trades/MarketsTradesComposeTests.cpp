// Composing a proposal as a person does, over a loopback server: the send
// button follows the players only, credits on one side dim the other's, the
// credits field's typing rules, the players buttons open the selection with
// the side's relay (a failed roster ask only toasts), one send for a double tap
// then the sent popup (also when the answer names teams not stored here), a
// failure keeps everything.
#include <gtest/gtest.h>

#include "Core/Scenes/Markets/List/MarketsErrorMessage.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Bid/MarketsPlayBidPurchaseState.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsTradesDetailScreenSupport.hpp"
#include "Core/Scenes/Markets/Play/Trades/Proposal/MarketPlayTradesProposalDetailPlayersSelectionView.hpp"
#include "Core/Scenes/Markets/Play/Trades/Proposal/MarketsPlayTradesProposalDetail.hpp"
#include "Core/Scenes/Markets/Play/Trades/Proposal/MarketsPlayTradesProposalDetailController.hpp"
#include "Core/Scenes/Markets/Play/Trades/Proposal/MarketsPlayTradesProposalDetailViewModel.hpp"
#include "Core/Scenes/Markets/Play/Trades/Proposal/MarketsPlayTradesProposalPopupController.hpp"
#include "Core/View/Components/Feedback/ToastView.hpp"
#include "Core/View/Components/Labels/LabelLarge.hpp"
#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/LookCheck.hpp"

namespace drovo::test {
namespace {

// Used both to answer the send and to count the sends, so the two cannot drift apart. It is the
// bare path: answer() puts the "/ms/market/" prefix in front, and a direct server.route call must
// wrap it in marketPath.
constexpr const char* createPath = "v1/trades/action/proposal/A/m1";

// The tests reach the compose screen in two ways. composeRecorded builds it with a router whose
// routes are only recorded, so a test can inspect a route and play the next screen itself. Opening
// a createProposal route goes through the market's stack, which the tests of the closing screen
// and the sent popup need.
class MarketsTradesCompose : public MarketsTradesDetailScreenTest {
protected:
    // The compose screen to team 40, its routes kept by the recorder.
    void composeRecorded() {
        openStack();
        auto league = std::make_shared<DefaultMarketsLeagueRepository>();
        // The market arrives as a stream of one value that then completes, so the running item
        // cannot change under the screen during a test.
        auto model = std::make_shared<MarketsPlayTradesProposalDetailViewModel>(
            team(40),
            std::make_shared<MarketsPlayTradesProposalDetailUseCases>(
                std::make_shared<DefaultMarketsPlayTradesProposalDetailRepository>(), league,
                std::make_shared<RealmMarketsPlayRepository>()),
            rx::Observable<MarketsPlayTradesItem>::just(runningItem()), router());
        detail = std::make_shared<MarketsPlayTradesProposalDetailController>(model);
        navigation->pushViewController(detail, false);
        settle();
    }
    // Team 7 offers 11 and 12 and 5 credits.
    void composeTheOffer() {
        // Players go straight into the relay, without the selection screen, while credits go
        // through the real button and field. finishCredits ends the editing; the test of credits
        // still being typed leaves it out on purpose.
        detail->viewModel->senderSelectedPlayers.accept({player(11), player(12)});
        tapAddCredits(true);
        typeCredits(true, "5");
        finishCredits(true);
    }
    // Null both when nothing is presented and when something else is, so it can be polled while
    // the compose screen is still closing.
    std::shared_ptr<MarketsPlayTradesProposalPopupController> popup() const {
        return std::dynamic_pointer_cast<MarketsPlayTradesProposalPopupController>(navigation->presentedViewController());
    }
};

TEST_F(MarketsTradesCompose, OnlyPlayersEnableSendAndCreditsOnOneSideDimTheOther) {
    composeRecorded();
    EXPECT_EQ(detail->screenName(), "mkt_tra_open_trade");
    EXPECT_EQ(screen().text("MarketsPlayTradesProposalDetailController.senderView.teamNameLabel"), "Tu");
    EXPECT_EQ(screen().text("MarketsPlayTradesProposalDetailController.receiverView.teamNameLabel"), "I Rossi");
    // A new proposal has no state to show and nothing to answer, so both containers start hidden,
    // and with no player chosen the send button is off.
    EXPECT_FALSE(isShown(detail->stateViewContainer.lock()));
    EXPECT_FALSE(isShown(detail->respondProposalButtonsContainer.lock()));
    EXPECT_FALSE(isSendEnabled());

    // In these helpers the flag names the side: true is the sender, the user's own team, and false
    // the receiver. Credits are asked from the receiver here, so it is the sender's button that
    // dims.
    tapAddCredits(false);
    typeCredits(false, "8");
    finishCredits(false);
    EXPECT_EQ(creditsText(false), "8");
    EXPECT_FALSE(isSendEnabled()) << "credits alone do not make a proposal";
    // The dimming is checked twice, by its look (half opacity) and by its effect (the button is
    // disabled), since either could change without the other. Removing the credits must undo both.
    EXPECT_DOUBLE_EQ(addCreditsAlpha(true), 0.5);
    EXPECT_FALSE(credits(true)->button.lock()->isEnabled());

    removeCredits(false);
    EXPECT_DOUBLE_EQ(addCreditsAlpha(true), 1);
    EXPECT_TRUE(credits(true)->button.lock()->isEnabled());

    // Players on one side are enough: the sender's relay is still empty when the button turns on.
    // Emptying the receiver's relay turns it off again, so the button follows the current value
    // and not the first choice.
    detail->viewModel->receiverSelectedPlayers.accept({player(12)});
    settle();
    EXPECT_TRUE(isSendEnabled());
    detail->viewModel->receiverSelectedPlayers.accept({});
    settle();
    EXPECT_FALSE(isSendEnabled());
}

TEST_F(MarketsTradesCompose, EachSidesCreditsButtonAndFieldLieWithinTheScreenAtBothSizes) {
    for (const double width : {390.0, 820.0}) {
        SCOPED_TRACE(width);
        // The window takes its size before the screen is built, and each round builds a new
        // screen. The height follows the width: 390 gives 561.6 and 820 gives 1180.8.
        window->setFrame({0, 0, width, width * 1.44});
        composeRecorded();
        detail->view()->layoutIfNeeded();
        // Bounds are in a view's own coordinates, so the origin is converted to the window's. Only
        // then can views from different containers be compared with each other and with the
        // screen's margins.
        auto onScreen = [&](const std::shared_ptr<ui::View>& view) {
            const auto origin = view->convertToWindow({0, 0});
            return ui::Rect{origin.x, origin.y, view->bounds().width(), view->bounds().height()};
        };
        // Carries the bottom edge from one side to the next. It starts at 0 for the sender, then
        // holds the sender's bottom, which the receiver's top must lie below; the order true,
        // false in the loop matters for this.
        double previousBottom = 0;
        for (const bool sender : {true, false}) {
            const auto button = onScreen(credits(sender)->button.lock());
            EXPECT_GE(button.height(), 40) << "the offer and ask buttons can be tapped";
            EXPECT_GE(button.minX(), 16);
            // At a width of 390 the right edge must be at 374, and at 820 at 804.
            EXPECT_NEAR(button.maxX(), width - 16, 0.5) << "across the screen less its margins";
            EXPECT_GT(button.minY(), previousBottom) << "the receiver's side under the sender's";
            previousBottom = button.maxY();
            EXPECT_EQ(credits(sender)->buttonDescriptionLabel.lock()->text().value_or(""),
                      sender ? "Offri crediti" : "Richiedi crediti");
        }
        // Tapped, the button gives way to the field, at the button's place and size.
        const auto before = onScreen(credits(false)->buttonView.lock());
        tapAddCredits(false);
        detail->view()->layoutIfNeeded();
        auto field = credits(false)->textField.lock();
        ASSERT_TRUE(isShown(field));
        const auto typing = onScreen(credits(false)->textFieldContainer.lock());
        EXPECT_NEAR(typing.minY(), before.minY(), 0.5);
        EXPECT_NEAR(typing.width(), before.width(), 0.5);
        EXPECT_GE(onScreen(field).height(), 30);
        // Empty, the field still shows where to type: its own frame.
        std::string faults;
        // Only faults of the credits fields count here. They are gathered into one string, so a
        // failure prints each fault with its view.
        for (const auto& fault : ui::checkLooks(*window))
            if (fault.view.find(".creditsView.textField") != std::string::npos) faults += fault.kind + " " + fault.view + "\n";
        EXPECT_EQ(faults, "");
        typeCredits(false, "8");
        finishCredits(false);
        EXPECT_EQ(creditsText(false), "8");
        // The screen is popped and released before the next width, so the next round's helpers
        // work on the new screen and not on this one.
        navigation->popViewController(false);
        settle();
        detail.reset();
    }
}

TEST_F(MarketsTradesCompose, TheCreditsFieldWritesItsOwnText) {
    // One step of typing. A deletion must carry a range, because the loop dereferences it without
    // a check.
    struct Edit {
        std::optional<ui::TextRange> at; // none: typed at the end
        std::string text;                // empty: the delete key
    };
    struct Case {
        const char* name;
        std::vector<Edit> edits;
        std::string shown;
    };
    // The field holds a number, not free text. A leading zero is dropped ("05" becomes "5"), and a
    // lone zero leaves it empty. A letter after "12" changes nothing, but one typed into the empty
    // field gives "1". Nineteen digits still fit a signed 64-bit integer; a twentieth makes
    // 12345678901234567890, above its maximum of 9223372036854775807, and the field falls to "1".
    // The deletion near the start of "123" leaves "12", where removing the first digit would leave
    // "23".
    const Case cases[] = {
        {"a zero into the empty field", {{std::nullopt, "0"}}, ""},
        {"five then zero", {{std::nullopt, "5"}, {std::nullopt, "0"}}, "50"},
        {"a zero before the five", {{std::nullopt, "5"}, {ui::TextRange{0, 0}, "0"}}, "5"},
        {"a letter after twelve", {{std::nullopt, "12"}, {std::nullopt, "a"}}, "12"},
        {"a letter into the empty field", {{std::nullopt, "a"}}, "1"},
        {"a twentieth digit", {{std::nullopt, "1234567890123456789"}, {std::nullopt, "0"}}, "1"},
        {"a deletion at the start drops the last digit", {{std::nullopt, "123"}, {ui::TextRange{1, 0}, ""}}, "12"},
    };
    composeRecorded();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The screen is built once for all cases, so the previous case leaves its field open.
        // Removing those credits brings the add button back and empties the amount.
        if (isShown(credits(true)->textFieldContainer.lock())) removeCredits(true);
        tapAddCredits(true);
        auto field = credits(true)->textField.lock();
        ASSERT_TRUE(field->isFirstResponder()) << "the add button opens the keyboard";
        for (const auto& edit : c.edits) {
            // The empty text is tested first because a deletion also carries a range and would
            // otherwise be taken for a replacement by nothing.
            if (edit.text.empty()) {
                field->select(*edit.at);
                field->deleteBackward();
            } else if (edit.at) {
                field->select(*edit.at);
                field->replace(*edit.at, edit.text);
            } else {
                typeCredits(true, edit.text);
            }
        }
        EXPECT_EQ(field->text(), c.shown);
    }
}

TEST_F(MarketsTradesCompose, TheSidesButtonsOpenTheSelectionWithTheirRelay) {
    // The two rosters differ in size and ids, so the recorded route shows which team was asked
    // for: two players for team 40, one for team 7.
    answer("v1/trades/action/players/A/m1/40", 200, R"([{"id":10},{"id":12}])");
    answer("v1/trades/action/players/A/m1/7", 200, R"([{"id":11}])");
    composeRecorded();
    auto receiver = side(false);
    EXPECT_TRUE(isShown(UIDriver(receiver).findByText("Seleziona")));
    // Found on the whole screen by the side's own identifier.
    ASSERT_TRUE(screen().tap(sideIdentifier(false) + ".playersView.selectButton"));
    // The route appears only after the roster has come back over the loopback server, so the test
    // waits for it instead of reading it right after the tap.
    ASSERT_TRUE(pumpUntil([&] { return !recorder->routes.empty(); }));
    settle();
    auto route = recorder->routes.back();
    ASSERT_EQ(route.kind, MarketsPlayTradesRoute::Kind::playersSelection);
    EXPECT_EQ(route.team->id, 40);
    ASSERT_EQ(route.tradablePlayers.size(), 2u);
    EXPECT_EQ(route.tradablePlayers[1].id, 12);
    // The selection writes what was chosen into the relay it was given.
    route.selectedPlayers->accept({player(12)});
    settle();
    EXPECT_EQ(detail->viewModel->receiverSelectedPlayers.value().size(), 1u);
    EXPECT_TRUE(isSendEnabled());
    EXPECT_FALSE(isShown(UIDriver(receiver).findByText("Seleziona")));

    // With players shown the section leads with the add cell.
    detail->viewModel->senderSelectedPlayers.accept({player(10)});
    settle();
    auto collection = side(true)->playersView.lock()->collectionView.lock();
    ASSERT_TRUE(collection);
    // Index {0, 0} is the add cell and {1, 0} the first player. The player is tapped first, while
    // the count of routes is still 1, so a route opened by mistake would be seen before the add
    // cell opens the second.
    ASSERT_TRUE(collection->tapItem({1, 0}));
    settle();
    EXPECT_EQ(recorder->routes.size(), 1u) << "a player cell opens nothing";
    ASSERT_TRUE(collection->tapItem({0, 0}));
    ASSERT_TRUE(pumpUntil([&] { return recorder->routes.size() == 2; }));
    EXPECT_EQ(recorder->routes.back().team->id, 7);
    // An empty choice is valid and clears the side. The relay holds it at once, so it is read
    // without settling; the views do need the settle below before the button can be tapped again.
    recorder->routes.back().selectedPlayers->accept({});
    EXPECT_TRUE(detail->viewModel->senderSelectedPlayers.value().empty());
    // Emptied, the user's side shows its own button again, told apart from the other side's.
    settle();
    ASSERT_TRUE(screen().tap(sideIdentifier(true) + ".playersView.selectButton"));
    ASSERT_TRUE(pumpUntil([&] { return recorder->routes.size() == 3; }));
    EXPECT_EQ(recorder->routes.back().team->id, 7);
}

TEST_F(MarketsTradesCompose, TheSidesButtonsShowWhatTheyDoAndTheirCaptionsTakeTheirTaps) {
    // Only the receiver's select button is tapped in this test, so only team 40's roster needs an
    // answer.
    answer("v1/trades/action/players/A/m1/40", 200, R"([{"id":10}])");
    composeRecorded();
    detail->view()->layoutIfNeeded();
    // Each caption is drawn inside its button: the look check finds no button blank.
    for (const auto& fault : ui::checkLooks(*window)) EXPECT_NE(fault.kind, "blank-button") << fault.view << " " << fault.detail;
    struct Case {
        bool sender;
        std::string button, caption;
    };
    const Case cases[] = {
        {false, ".playersView.selectButton", "Seleziona"},
        {true, ".creditsView.button", "Offri crediti"},
        {false, ".creditsView.button", "Richiedi crediti"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button + " " + c.caption);
        auto button = screen().find(sideIdentifier(c.sender) + c.button);
        ASSERT_TRUE(isShown(button));
        // The search starts at the button and not at the screen, so a caption drawn beside or over
        // the button, outside its view tree, is not found.
        auto caption = UIDriver(button).findByText(c.caption);
        ASSERT_TRUE(isShown(caption)) << "the caption lies in its button";
        // tapAt works in window coordinates, so the caption's origin is converted before half its
        // width and height are added to reach its middle.
        const auto box = caption->convertToWindow({0, 0});
        EXPECT_GT(caption->bounds().width(), 0);
        EXPECT_GT(caption->bounds().height(), 0);
        // A finger on the caption's middle presses the button.
        ASSERT_TRUE(UIDriver(window).tapAt({box.x + caption->bounds().width() / 2, box.y + caption->bounds().height() / 2}));
        // The players' button loads the roster under the overlay, which takes every touch
        // until the answer comes: a person waits for it before the next tap.
        ASSERT_TRUE(pumpUntil([] { return ActivityIndicatorView::shared()->counter() == 0; }));
        settle();
        ASSERT_FALSE(ActivityIndicatorView::shared()->superview()) << "the overlay is gone before the next tap";
    }
    ASSERT_FALSE(recorder->routes.empty());
    EXPECT_EQ(recorder->routes.back().kind, MarketsPlayTradesRoute::Kind::playersSelection);
    // Both credits fields were opened, the sender's first, and the keyboard can be with one only.
    // The check therefore accepts either; the next one makes sure the field tapped last is open.
    EXPECT_TRUE(credits(true)->textField.lock()->isFirstResponder() || credits(false)->textField.lock()->isFirstResponder())
        << "the credits captions opened a field";
    EXPECT_TRUE(isShown(credits(false)->textFieldContainer.lock()));
}

TEST_F(MarketsTradesCompose, AFewPlayersSitInTheMiddleOfTheirSideAndManyStartAtTheMargin) {
    composeRecorded();
    auto section = side(true)->playersView.lock();
    auto collection = section->collectionView.lock();
    // Lays the view out on each call, so the position follows the latest players. It gives -1 when
    // the first cell does not exist, which fails the comparison instead of crashing.
    auto firstItemX = [&] {
        detail->view()->layoutIfNeeded();
        auto cell = collection->cellForItem({0, 0});
        return cell ? cell->convertToWindow({0, 0}).x : -1;
    };
    detail->viewModel->senderSelectedPlayers.accept({player(10)});
    settle();
    const double width = collection->frame().width();
    ASSERT_GT(width, 0);
    const double content = collection->contentSize().width;
    // The add item and one player: narrow content gets equal wider insets.
    const double inset = MarketPlayTradesProposalDetailPlayersSelectionView::sideInset(width, content);
    EXPECT_GT(inset, 16);
    EXPECT_NEAR(firstItemX(), collection->convertToWindow({0, 0}).x + inset, 0.5) << "the add item after the inset";
    // Many players: the list starts 16 points in and scrolls.
    std::vector<MarketsPlayer> many;
    // Eight entries are meant to overflow the width, which is checked below. Players repeat, since
    // only their number matters for that. Index 0 is even, so the list starts with player 12, and
    // that is the cell whose badge is examined at the end.
    for (int i = 0; i < 8; ++i) many.push_back(player(i % 2 ? 10 : 12));
    detail->viewModel->senderSelectedPlayers.accept(many);
    settle();
    EXPECT_GT(collection->contentSize().width, width);
    EXPECT_NEAR(firstItemX(), collection->convertToWindow({0, 0}).x + 16, 0.5);
    // A defender's letter on the light green badge takes a dark ink.
    auto cell = std::dynamic_pointer_cast<MarketPlayTradesProposalDetailPlayersSelectionCell>(collection->cellForItem({1, 0}));
    ASSERT_TRUE(cell);
    auto letter = cell->firstRoleLabel.lock();
    const auto ink = letter->textColor.light();
    // A badge without a background colour is measured as white, so the contrast check still has a
    // fill to compare with.
    const auto fill = cell->firstRoleContainer.lock()->backgroundColor().value_or(ui::Color::white()).light();
    EXPECT_GE(ui::contrastRatio(ink.red, ink.green, ink.blue, fill.red, fill.green, fill.blue), ui::minimumTextContrast);
}

TEST_F(MarketsTradesCompose, ADoubleTapSendsOnceThenClosesAndPresentsTheSentPopup) {
    // The second answer names teams 98 and 99 and has no date. The popup must appear all the same,
    // with the two players and the 5 credits that were composed.
    const std::pair<const char*, const char*> answers[] = {
        {"teams stored here", R"({"id":"p9","senId":7,"recId":40,"offed":5,"pofed":[11,12],"pDate":"20250305140700"})"},
        {"teams unknown here", R"({"id":"p9","senId":98,"recId":99,"offed":5,"pofed":[11,12]})"},
    };
    for (const auto& [name, body] : answers) {
        SCOPED_TRACE(name);
        // The server keeps its requests across both rounds, so each round expects one more than it
        // started with instead of a total of 1.
        const auto earlier = requestsTo(createPath).size();
        answer(createPath, 200, body);
        open(MarketsPlayTradesRoute::createProposal(team(40)));
        ASSERT_TRUE(detail) << "pushed on the market's stack";
        composeTheOffer();
        ASSERT_TRUE(isSendEnabled());
        tapSend();
        EXPECT_FALSE(isSendEnabled()) << "disabled while it runs";
        // A second tap that still reaches the screen's model changes nothing.
        detail->viewModel->sendProposalTapped.accept(rx::Void{});
        // The popup follows the pop's animation.
        ASSERT_TRUE(pumpUntil([&] {
            settle(0.5);
            return popup() != nullptr;
        }));
        settle();
        const auto sent = requestsTo(createPath);
        ASSERT_EQ(sent.size(), earlier + 1) << "the second tap waits for the first";
        EXPECT_EQ(sent.back().method, "POST");
        // The whole body is compared, so key order counts too. An empty players list is still
        // written as [], while the receiver's credits, never entered, leave no key at all.
        EXPECT_EQ(sent.back().body, R"({"recId":40,"senId":7,"offed":5,"pofed":[11,12],"preqe":[]})");
        EXPECT_EQ(navigation->topViewController(), below) << "the compose screen closed";
        EXPECT_EQ(popup()->viewModel->sentPlayersViewModel.creditsText, "+5");
        EXPECT_EQ(popup()->viewModel->sentPlayersViewModel.playersViewModel.size(), 2u);
        // The popup must go before the next round. Otherwise popup() would find the old one at
        // once and the wait would end before the second send had finished.
        navigation->dismiss(false);
        detail.reset();
        settle();
    }
}

// The amount has to reach the model with each keystroke and not only when editing ends; if it
// waited for the end, this send would go out without the 3 credits.
TEST_F(MarketsTradesCompose, CreditsStillBeingTypedAreTheOnesSent) {
    answer(createPath, 200, R"({"id":"p9","senId":7,"recId":40,"offed":3,"pofed":[11,12]})");
    open(MarketsPlayTradesRoute::createProposal(team(40)));
    ASSERT_TRUE(detail);
    detail->viewModel->senderSelectedPlayers.accept({player(11), player(12)});
    tapAddCredits(true);
    typeCredits(true, "3");
    ASSERT_EQ(creditsText(true), "3");
    // No "Fine": the send button is tapped while the field is still being edited.
    tapSend();
    // Waits for the request itself, since the body is all this test is about; the closing and the
    // popup are covered by the double tap test.
    ASSERT_TRUE(pumpUntil([&] { return !requestsTo(createPath).empty(); }));
    EXPECT_EQ(requestsTo(createPath).back().body, R"({"recId":40,"senId":7,"offed":3,"pofed":[11,12],"preqe":[]})");
}

TEST_F(MarketsTradesCompose, AFailedSendToastsAndKeepsEverything) {
    answer(createPath, 500, R"({"code":"MK1"})");
    open(MarketsPlayTradesRoute::createProposal(team(40)));
    composeTheOffer();
    // A toast from earlier may still be current, so a new one is recognised by being a different
    // object, not by a toast being there.
    const auto before = ToastView::currentToast();
    tapSend();
    ASSERT_TRUE(pumpUntil([&] { return ToastView::currentToast() && ToastView::currentToast() != before; }));
    settle();
    // The very same controller must still be on show, not a new one like it; together with the
    // players and credits kept below, the user loses nothing by the failure.
    EXPECT_EQ(shownDetail(), detail);
    EXPECT_EQ(navigation->presentedViewController(), nullptr);
    EXPECT_EQ(detail->viewModel->senderSelectedPlayers.value().size(), 2u);
    EXPECT_EQ(creditsText(true), "5");
    EXPECT_TRUE(isSendEnabled()) << "the user may try again";
    EXPECT_EQ(ActivityIndicatorView::shared()->counter(), 0);
}

TEST_F(MarketsTradesCompose, AFailedRosterAskToastsOpensNothingAndLeavesTheSendAsItWas) {
    answer("v1/trades/action/players/A/m1/40", 500, R"({"code":"MK1"})");
    composeRecorded();
    // One player turns the send on before the roster is asked for. Without it the button would be
    // off anyway, and the last checks could not tell whether the failure had touched it.
    detail->viewModel->senderSelectedPlayers.accept({player(11)});
    settle();
    const auto before = ToastView::currentToast();
    ASSERT_TRUE(screen().tap(sideIdentifier(false) + ".playersView.selectButton"));
    ASSERT_TRUE(pumpUntil([&] { return ToastView::currentToast() && ToastView::currentToast() != before; }));
    settle();
    EXPECT_TRUE(recorder->routes.empty());
    // The overlay is counted, so a failed ask must take back what it added. A counter left above 0
    // would keep the overlay over the screen and block every touch.
    EXPECT_EQ(ActivityIndicatorView::shared()->counter(), 0);
    // A roster ask is no answer under way: the send waits for nothing.
    EXPECT_TRUE(isSendEnabled());
    EXPECT_TRUE(isShown(UIDriver(side(false)).findByText("Seleziona")));
}

TEST_F(MarketsTradesCompose, WithoutATeamOfTheUserTwoToastsShowAndTapsStartNothing) {
    // The user is changed before the screen is built, so the model already finds no team for user
    // 99 when it looks for the sender.
    logIn(99);
    composeRecorded();
    auto model = detail->viewModel;
    std::vector<std::string> toasts;
    std::vector<bool> overlay;
    // Declared after the two vectors, so it is destroyed before them and the subscriptions end
    // while the vectors they write to still exist.
    rx::DisposeBag bag;
    bag.insert(model->toastMessage().subscribe([&](const MarketsPlayTradesProposalDetailViewModel::Toast& t) {
        if (t) toasts.push_back(t->second);
    }));
    bag.insert(model->showActivityIndicator().subscribe([&](bool shown) { overlay.push_back(shown); }));
    // Both messages are there as soon as the test subscribes, with no settle between, and their
    // order is part of the check: the missing team first, the generic error second.
    EXPECT_EQ(toasts, (std::vector<std::string>{marketsErrorMessage(fnd::Error("Sender team doesn't exist", 0)),
                                                marketsErrorMessage(fnd::Error("Errore Generico", 1001))}));
    EXPECT_EQ(screen().text("MarketsPlayTradesProposalDetailController.senderView.teamNameLabel"), "Tu");
    // With a player chosen, an empty proposal can no longer be the reason why the send does
    // nothing; what remains is the missing team.
    model->senderSelectedPlayers.accept({player(10)});
    model->sendProposalTapped.accept(rx::Void{});
    model->selectPlayersTapped.accept(true);
    settle();
    EXPECT_TRUE(overlay.empty()) << "no overlay that nothing would hide";
    // Counts all requests of the test, so building the screen must not call the server either, not
    // just the two taps.
    EXPECT_EQ(server.requestCount(), 0u);
    EXPECT_TRUE(recorder->routes.empty());
}

// A send whose reply was cut off after it left: the team's sent proposals say
// whether the server holds it. Held, the sent popup shows as after a reply;
// not held, the failure toasts and everything stays. Sent once either way.
TEST_F(MarketsTradesCompose, ASendWhoseReplyNeverCameIsSettledByTheSentProposals) {
    // The rows vary what makes a listed proposal count as the one just sent. The first has the
    // same teams, credits and players with status 1, still waiting. The second differs by status
    // 2, already answered, and the third by its players, 12 alone instead of 11 and 12.
    const struct {
        const char* name;
        const char* sent;
        bool held;
    } cases[] = {
        {"the same proposal waits for its answer",
         R"({"oprs":[{"id":"p9","senId":7,"recId":40,"offed":5,"reqed":0,"pofed":[11,12],"preqe":[],"status":1}]})", true},
        {"only an answered one like it", R"({"oprs":[{"id":"p8","senId":7,"recId":40,"offed":5,"pofed":[11,12],"status":2}]})",
         false},
        {"one with other players", R"({"oprs":[{"id":"p9","senId":7,"recId":40,"offed":5,"pofed":[12],"status":1}]})", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Route cut(200, {}, R"({"id":"p9","senId":7,"recId":40,"offed":5,"pofed":[11,12]})", "application/json");
        // The route would answer with a success, but the connection closes after 3 bytes. The
        // server has received the request while the client cannot read the outcome, which is the
        // doubt the sent proposals must settle.
        cut.closeAfterBytes = 3;
        server.route(marketPath(createPath), cut);
        answer("v1/trades/sent/A/m1", 200, c.sent);
        const auto earlier = requestsTo(createPath).size();
        // Reads of the sent list are counted from here, before the screen opens, and later only
        // have to have grown, so the test does not fix how many reads the check takes.
        const auto reads = requestsTo("v1/trades/sent/A/m1").size();
        open(MarketsPlayTradesRoute::createProposal(team(40)));
        ASSERT_TRUE(detail);
        composeTheOffer();
        const auto before = ToastView::currentToast();
        tapSend();
        // Either ending stops the wait, the popup or a new toast, so a wrong outcome fails at the
        // comparison with the expected one and not by running out of time.
        ASSERT_TRUE(pumpUntil([&] {
            settle(0.5);
            return popup() != nullptr || (ToastView::currentToast() && ToastView::currentToast() != before);
        }));
        settle();
        // Checked for both outcomes: the doubt is settled by reading, never by posting the
        // proposal again, which could create it twice.
        EXPECT_EQ(requestsTo(createPath).size(), earlier + 1);
        EXPECT_GT(requestsTo("v1/trades/sent/A/m1").size(), reads) << "the sent proposals read again";
        EXPECT_EQ(popup() != nullptr, c.held);
        if (c.held) {
            EXPECT_EQ(navigation->topViewController(), below) << "the compose screen closed";
            navigation->dismiss(false);
        } else {
            EXPECT_EQ(shownDetail(), detail);
            EXPECT_EQ(detail->viewModel->senderSelectedPlayers.value().size(), 2u);
            EXPECT_TRUE(isSendEnabled()) << "the user may try again";
            // After a failure the compose screen is still on the stack and has to be popped by
            // hand; after a success it has closed itself and only the popup is dismissed.
            navigation->popViewController(false);
        }
        EXPECT_EQ(ActivityIndicatorView::shared()->counter(), 0);
        detail.reset();
        settle();
    }
}

} // namespace
} // namespace drovo::test
