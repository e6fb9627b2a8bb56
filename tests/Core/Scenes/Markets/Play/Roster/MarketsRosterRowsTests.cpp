// The roster carts' amount field (typing, pasting, deleting, ending editing)
// and their rows, as a person uses them; the releasable rows and their frame.
#include <gmock/gmock.h>

#include "Core/Helper/AssetColor.hpp"
#include "Core/Scenes/Markets/MarketsKitResources.hpp"
#include "Core/Scenes/Markets/Play/Release/MarketsPlayReleasePlayersViewModel.hpp"
#include "Core/Scenes/Markets/Play/Roster/Carts/MarketsPlayRosterCarts.hpp"
#include "Core/Scenes/Markets/Play/Roster/Lists/MarketsPlayRosterReleasablePlayers.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayBadgeViews.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayGenericFreeAgent.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayer.hpp"
#include "Core/View/Components/Labels/LabelMedium.hpp"
#include "Core/View/Components/Labels/LabelSmall.hpp"
#include "Core/View/Components/Labels/TitleMedium.hpp"
#include "Platform/Foundation/LocalizationTable.hpp"
#include "Platform/Rx/Rx.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/Pasteboard.hpp"
#include "Platform/UI/TextField.hpp"
#include "Platform/UI/Toolbar.hpp"
#include "support/ShellTest.hpp"

namespace drovo::test {
namespace {

using testing::ElementsAre;
using Action = MarketsPlayRosterPurchaseCartActions;

// Drives the cart and releasable rows through their real fields, buttons and toolbar, and checks
// both what they show and what they send. The cart rows built here share one relay, and the
// fixture appends what arrives there to actions, so a test can compare the exact sequence,
// repeated actions included. The text rule of the amount field is also checked by itself, without
// a view, as a table of single edits. Row models are built from the two kinds of player, free
// agent and roster player, which must give the same result.
class MarketsRosterRows : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        registerMarketsKitResources();
        // The toolbar's button is later found by its title, so the text behind "done" has to be
        // known before a row is built.
        fnd::LocalizationTable::main().addTexts({{"done", "Fine"}});
        relay = std::make_shared<rx::PublishRelay<Action>>();
        // A publish relay does not replay, so the subscription is made before any row can send
        // something.
        subscription = relay->subscribe([this](const Action& action) { actions.push_back(action); });
    }
    void TearDown() override {
        // The callback writes into this fixture, so it is cut off before the base class tears
        // down.
        subscription.dispose();
        ShellTest::TearDown();
    }
    // The default age of 25 lies above the limit of 21 used in these tests, so a badge appears
    // only where a test passes a younger age.
    static MarketsPlayGenericFreeAgent agent(std::int64_t id, std::string name, std::int64_t age = 25) {
        MarketsPlayGenericFreeAgent player;
        player.id = id;
        player.playerName = std::move(name);
        player.teamName = "Velari";
        player.teamAbbreviation = "VEL";
        player.age = age;
        player.classicRoles = {MarketsPlayerRole::Difensore};
        return player;
    }
    // The full name and the abbreviation differ so that the checks can tell which of them a row
    // shows.
    static MarketsPlayer rosterPlayer(std::int64_t id, std::string name, std::int64_t age = 25) {
        MarketsPlayer player;
        player.id = id;
        player.name = std::move(name);
        player.teamName = "Borea";
        player.teamAbbreviation = "BOR";
        player.age = age;
        return player;
    }
    // A row shown for an agent, its field as the person finds it.
    std::shared_ptr<MarketsPlayRosterPurchaseCartCell> shownRow(std::optional<std::int64_t> value, std::int64_t id = 1) {
        // An absent value means no amount yet, and the closing nullopt means no under limit.
        auto cell = std::make_shared<MarketsPlayRosterPurchaseCartCell>();
        cell->configure(MarketsPlayRosterPurchaseCartCellViewModel(agent(id, "Rossi"), value, false, relay, std::nullopt));
        return cell;
    }

    MarketsPlayRosterPurchaseCartActionRelay relay;
    rx::Disposable subscription;
    std::vector<Action> actions;
};

// One edit of the amount field: what it showed (none: no text), the range
// replaced and the replacement, and what it shows after.
struct AmountEdit {
    // No text and an empty text are different states here: deleting the last digit gives the
    // first, while a refused paste leaves the second as it was.
    std::optional<std::string> before;
    // A length of 0 is an insertion at location, and an empty replacement is a deletion.
    std::size_t location, length;
    std::string replacement;
    std::optional<std::string> after;
};

TEST(MarketsRosterAmountField, DigitsOnlyUpTo999AndDeletionDropsTheLastDigit) {
    using std::nullopt;
    // An edit is applied, reduced to its digits and kept up to 999: "12" with "4" gives 124. Past
    // that the new digits stand alone, so "123" with "4" gives "4", not 1234. If they are too
    // large by themselves, like 12345, the text stays as it was. A deletion ignores its range and
    // takes the last digit.
    const std::vector<AmountEdit> edits = {
        {"-", 1, 0, "5", "5"},   // the "no amount" mark goes with the first digit
        {"123", 3, 0, "4", "4"}, // 1234 restarts with the typed digit
        {"999", 3, 0, "7", "7"},
        {"12", 2, 0, "4", "124"},
        {"-", 1, 0, "12a3", "123"}, // a paste keeps its digits
        {"", 0, 0, "12345", ""},    // too many digits to restart with: unchanged
        {nullopt, 0, 0, "12345", nullopt},
        {"", 0, 0, "a", "0"},     // a letter alone reads as 0
        {"0", 1, 0, "5", "5"},    // no leading zero
        {"12", 0, 0, "9", "912"}, // typed in front
        {"5", 0, 1, "", nullopt},
        {"125", 1, 1, "", "12"}, // the last digit goes, wherever the caret
        {"125", 3, 0, "", "12"},
        {"", 0, 0, "", nullopt},
        {nullopt, 0, 0, "", nullopt},
        {"-", 0, 1, "", nullopt},
        {"1", 1, 0, "99999999999999999999999", "1"}, // beyond any number: unchanged
    };
    // The message spells out the edit, since the assertion's own line is the same for the whole
    // table.
    for (const auto& edit : edits)
        EXPECT_EQ(MarketsPlayRosterAmountField::textAfterChange(edit.before, edit.location, edit.length, edit.replacement),
                  edit.after)
            << edit.before.value_or("(none)") << " + \"" << edit.replacement << "\" at " << edit.location;

    // No text, an empty text and the dash all read as no amount, while "0" is a real amount of
    // zero. In the other direction an absent amount is written as the dash.
    EXPECT_EQ(MarketsPlayRosterAmountField::value(nullopt), nullopt);
    EXPECT_EQ(MarketsPlayRosterAmountField::value(""), nullopt);
    EXPECT_EQ(MarketsPlayRosterAmountField::value("-"), nullopt);
    EXPECT_EQ(MarketsPlayRosterAmountField::value("0"), 0);
    EXPECT_EQ(MarketsPlayRosterAmountField::value("124"), 124);
    EXPECT_EQ(MarketsPlayRosterAmountField::text(nullopt), "-");
    EXPECT_EQ(MarketsPlayRosterAmountField::text(7), "7");
}

TEST_F(MarketsRosterRows, TypingIntoTheFieldShowsTheAmountRule) {
    auto row = shownRow(std::nullopt);
    // The row owns the field, so this reference is good for as long as the row is.
    auto& field = *row->playerValueTextField;
    EXPECT_EQ(field.text(), "-") << "a row without amount";
    // type() returns false because the row turns down the field's own edit after setting the text
    // itself. If it accepted the edit too, the digit would be put in twice.
    for (const char* digit : {"1", "2", "3"}) ASSERT_FALSE(field.type(digit)) << "the row writes the text itself";
    EXPECT_EQ(field.text(), "123");
    field.type("4");
    EXPECT_EQ(field.text(), "4");

    // Configuring again replaces the typed text. The next digit would make 9997, so the field
    // starts over with 7.
    row->configure(MarketsPlayRosterPurchaseCartCellViewModel(agent(1, "Rossi"), 999, false, relay, std::nullopt));
    EXPECT_EQ(field.text(), "999");
    field.type("7");
    EXPECT_EQ(field.text(), "7");
    field.type("a");
    EXPECT_EQ(field.text(), "7") << "a letter adds nothing to a number";

    // Pastes: digits kept; too many refused.
    row->configure(MarketsPlayRosterPurchaseCartCellViewModel(agent(1, "Rossi"), std::nullopt, false, relay, std::nullopt));
    ui::Pasteboard::general().setString("12a3");
    field.paste();
    EXPECT_EQ(field.text(), "123");
    // The text set from code is taken as it is, which gives the paste an empty field to start
    // from. optionalText() then shows that the refused paste left it empty and did not clear it to
    // no text.
    field.setText("");
    ui::Pasteboard::general().setString("12345");
    field.paste();
    EXPECT_EQ(field.optionalText(), "");
    // A letter in an empty field leaves no digits, which reads as 0; after the 7 above the
    // existing digit was still there to keep.
    field.type("a");
    EXPECT_EQ(field.text(), "0");
}

TEST_F(MarketsRosterRows, DeletingDropsTheLastDigitAndEndingEditingReportsTheAmount) {
    auto row = shownRow(125);
    auto& field = *row->playerValueTextField;
    ASSERT_TRUE(field.becomeFirstResponder());
    // With the caret here an ordinary backspace would remove the 1 and leave "25". The field drops
    // the 5 instead.
    field.select({1, 0}); // the caret after "1"
    field.deleteBackward();
    EXPECT_EQ(field.text(), "12");
    // Two more deletions go from "12" to "1" and then to no text.
    field.deleteBackward();
    field.deleteBackward();
    EXPECT_EQ(field.optionalText(), std::nullopt) << "the last digit leaves no text";

    // The keyboard toolbar's "Fine" ends editing: no text, no amount.
    auto toolbar = std::dynamic_pointer_cast<ui::Toolbar>(field.inputAccessoryView);
    ASSERT_TRUE(toolbar);
    // The item ends editing, and that is what sends the amount: the typing and deleting before it
    // sent nothing.
    ASSERT_TRUE(toolbar->tapItem("Fine"));
    EXPECT_FALSE(field.isFirstResponder());
    ASSERT_THAT(actions, ElementsAre(Action::changeValue(1, std::nullopt)));

    field.type("a"); // "0"
    field.endEditing(true);
    // The field holds "0" from the letter before, and the typed 4 replaces it, so the amount sent
    // is 4. Each end of editing adds one action of its own.
    field.type("4");
    row->dismissTextField();
    EXPECT_THAT(actions, ElementsAre(Action::changeValue(1, std::nullopt), Action::changeValue(1, 0), Action::changeValue(1, 4)));

    // Leaving the field without typing reports the absent amount.
    actions.clear();
    // A second row on the same relay: the id in the action tells the rows apart.
    auto untouched = shownRow(std::nullopt, 2);
    untouched->playerValueTextField->becomeFirstResponder();
    untouched->dismissTextField();
    EXPECT_THAT(actions, ElementsAre(Action::changeValue(2, std::nullopt)));

    // A reused row with no model reports nothing.
    untouched->prepareForReuse();
    untouched->playerValueTextField->becomeFirstResponder();
    untouched->dismissTextField();
    EXPECT_EQ(actions.size(), 1u);
}

TEST_F(MarketsRosterRows, TheRemoveButtonOfAReusedRowRemovesOnlyItsNewPlayer) {
    auto row = shownRow(10, 1);
    EXPECT_EQ(row->playerName->text(), "Rossi");
    EXPECT_EQ(row->teamName->text(), "Velari");
    EXPECT_TRUE(row->underView->isHidden());
    ASSERT_TRUE(row->tappableButton->tap());
    // The second tap shows that a tap does not use up the button's subscription.
    ASSERT_TRUE(row->tappableButton->tap());
    EXPECT_THAT(actions, ElementsAre(Action::removePlayer(1), Action::removePlayer(1))) << "once per tap";

    actions.clear();
    row->prepareForReuse();
    EXPECT_FALSE(row->viewModel);
    row->configure(MarketsPlayRosterPurchaseCartCellViewModel(agent(2, "Bianchi", 20), std::nullopt, false, relay, 21));
    // The row is configured twice on purpose. Were the button's earlier subscription kept, one tap
    // would remove the player twice, or player 1 from before the reuse as well.
    row->configure(MarketsPlayRosterPurchaseCartCellViewModel(agent(2, "Bianchi", 20), std::nullopt, false, relay, 21));
    ASSERT_TRUE(row->tappableButton->tap());
    EXPECT_THAT(actions, ElementsAre(Action::removePlayer(2)));
    // The 10 of the previous player must not carry over to a row without an amount.
    EXPECT_EQ(row->playerValueTextField->text(), "-");
    EXPECT_FALSE(row->underView->isHidden());
    // The badge names the limit, 21, and not the player's age of 20.
    EXPECT_EQ(row->underView->label->text(), MarketsPlayUnderViewModel(21, false).text);
    EXPECT_EQ(row->className(), "MarketsPlayRosterPurchaseCartCell");
}

TEST_F(MarketsRosterRows, BothRowModelsShowTheUnderBadgeUpToTheLimit) {
    struct Case {
        std::int64_t age;
        std::optional<std::int64_t> limit;
        bool badge;
    };
    // The cases are an age equal to the limit, one year above it, and a young player where no
    // limit is set.
    for (const auto& c : std::vector<Case>{{21, 21, true}, {22, 21, false}, {18, std::nullopt, false}}) {
        const MarketsPlayRosterPurchaseCartCellViewModel free(agent(3, "Verdi", c.age), 4, true, relay, c.limit);
        // The two constructors take different player types, so the same age and limit go through
        // both to keep their rules alike.
        const MarketsPlayRosterPurchaseCartCellViewModel roster(rosterPlayer(3, "Verdi", c.age), 4, true, relay, c.limit);
        EXPECT_EQ(free.underViewModel.has_value(), c.badge) << c.age;
        EXPECT_EQ(roster.underViewModel.has_value(), c.badge) << c.age;
        if (c.badge) {
            EXPECT_EQ(*roster.underViewModel, MarketsPlayUnderViewModel(21, false)) << "never highlighted";
        }
    }
    const MarketsPlayRosterPurchaseCartCellViewModel roster(rosterPlayer(8, "Neri"), 6, false, relay, std::nullopt);
    EXPECT_EQ(roster.playerName, "Neri");
    EXPECT_EQ(roster.teamName, "Borea") << "the club's name";
    EXPECT_EQ(roster.playerId, 8);
    EXPECT_EQ(roster.playerValue, 6);
    EXPECT_EQ(roster.playerViewModel.playerImageContainerColor, assetColor("onSurface").withAlpha(0.05));
}

TEST_F(MarketsRosterRows, AReleasableRowIsFramedByWhetherItIsTicked) {
    // The colour functions are checked by themselves first, then through a cell that is ticked and
    // afterwards reused unticked.
    EXPECT_EQ(releaseCellBorderColor(MarketsPlayReleasePlayerCellState::selected), assetColor("secondary"));
    EXPECT_EQ(releaseCellBackgroundColor(MarketsPlayReleasePlayerCellState::selected), assetColor("secondaryContainer"));
    EXPECT_EQ(releaseCellBorderColor(MarketsPlayReleasePlayerCellState::normal), ui::Color::clear());
    EXPECT_EQ(releaseCellBackgroundColor(MarketsPlayReleasePlayerCellState::normal), assetColor("surface"));

    MarketsPlayRosterReleasablePlayersCell cell;
    const MarketsPlayRosterReleasablePlayersCellViewModel ticked(rosterPlayer(5, "Rossi", 20), false, true, 21);
    EXPECT_EQ(ticked.state, MarketsPlayReleasePlayerCellState::selected);
    // The badge has to exist before the next check dereferences it.
    ASSERT_TRUE(ticked.underViewModel);
    EXPECT_EQ(*ticked.underViewModel, MarketsPlayUnderViewModel(21, true)) << "highlighted on a ticked row";
    cell.configure(ticked);
    EXPECT_EQ(cell.playerNameLabel->text(), "Rossi");
    // Despite the label's name it holds the club's full name, "Borea", and not "BOR".
    EXPECT_EQ(cell.teamAbbreviationLabel->text(), "Borea");
    EXPECT_EQ(cell.containerView->layer().borderWidth, 1);
    EXPECT_EQ(cell.containerView->layer().borderColor, assetColor("secondary"));
    EXPECT_EQ(cell.containerView->backgroundColor(), assetColor("secondaryContainer"));
    EXPECT_FALSE(cell.underView->isHidden());

    cell.prepareForReuse();
    // Age 30 is over the limit and the row is unticked, so this model must undo both the frame and
    // the badge that the cell showed before.
    const MarketsPlayRosterReleasablePlayersCellViewModel plain(rosterPlayer(6, "Bianchi", 30), false, false, 21);
    EXPECT_EQ(plain.playerId, 6);
    EXPECT_FALSE(plain.underViewModel);
    cell.configure(plain);
    EXPECT_EQ(cell.containerView->layer().borderColor, ui::Color::clear());
    EXPECT_EQ(cell.containerView->backgroundColor(), assetColor("surface"));
    EXPECT_TRUE(cell.underView->isHidden()) << "the badge left behind goes";
    // Even at 18 there is no badge when the league sets no limit.
    EXPECT_FALSE(
        MarketsPlayRosterReleasablePlayersCellViewModel(rosterPlayer(7, "Neri", 18), false, false, std::nullopt).underViewModel);
}

} // namespace
} // namespace drovo::test
