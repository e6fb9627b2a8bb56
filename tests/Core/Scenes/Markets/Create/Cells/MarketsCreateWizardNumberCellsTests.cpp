// Whole-number options as typed: the integer input keeps its range and sends
// at the end of editing; the maximum-number cell switches free and fixed
// through its menu, only while its item is enabled.
#include "Core/Scenes/Markets/Create/Cells/MarketsCreateWizardCells.hpp"

#include "Core/Helper/AssetColor.hpp"
#include "Core/Scenes/Markets/Create/Cells/MarketsCreateCellsTestSupport.hpp"
#include "Core/View/Components/Labels/LabelLarge.hpp"
#include "Core/View/Components/Labels/TitleMedium.hpp"
#include "Platform/UI/MenuButton.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/TextField.hpp"

using namespace drovo;
using namespace drovo::test;

namespace {

// A plain enabled container with no outside title, no description and no error, so the tests of
// the integer field vary nothing but the title.
MarketsCreateWizardCellContainerViewModel intContainer(std::string title) {
    return {std::move(title), false, std::nullopt, MarketsCreateWizardCellAvailability::enabled,
            MarketsCreateWizardCellState::normal()};
}

// The page item that travels with each number sent. The receiver sees it as the second half of the
// pair, where its type reads as intInput.
MarketsCreateWizardPageItemPtr tokenPrice() {
    return marketsCreatePageItem(MarketsCreateTokenPageItem(MarketsCreateTokenPageItem::Own::tokenPrice));
}

} // namespace

using MarketsCreateWizardNumberCellsTest = MarketsCreateCellsTest;

TEST_F(MarketsCreateWizardNumberCellsTest, TheIntegerFieldWritesItsOwnTextAndSendsTheNumberWhenEditingEnds) {
    auto cell = show(std::make_shared<MarketsCreateWizardIntInputCell>());
    // No starting number, so the field begins empty, and a range of 0 to 100 that lets the pasted
    // 12 through.
    auto model = MarketsCreateWizardIntInputCellViewModel::make(MarketsCreateWizardDataItemType::intInput(std::nullopt),
                                                                intContainer("Prezzo"), {0, 100}, relay, tokenPrice());
    cell->configure(model, nullptr);
    auto field = cell->intInputView->intInputField.lock();
    EXPECT_EQ(cell->intInputView->titleLabel.lock()->text(), "Prezzo");
    EXPECT_EQ(field->text(), "");

    // The letter is dropped and the remaining digits are joined, 1 and 2 giving 12. The relay
    // stays silent here because a number goes out when editing ends, not with each change.
    field->replace({0, 0}, "1a2");
    EXPECT_EQ(field->text(), "12") << "a paste keeps its digits";
    EXPECT_TRUE(sent.empty());
    ASSERT_NE(field->inputAccessoryView, nullptr) << "the keyboard's done bar";
    // The field must really be in editing, or dismissing it would end nothing and no number would
    // be sent.
    ASSERT_TRUE(field->becomeFirstResponder());
    cell->intInputView->dismissTextField();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(*sent[0].first.payload<std::optional<std::int64_t>>(), std::optional<std::int64_t>(12));
    EXPECT_EQ(sent[0].second->itemType(), MarketsCreateWizardPageItemType::intInput);

    // The same cell gets a second model with the narrower range 1 to 24, so the field has to drop
    // the old limits and the old text along with it.
    auto narrow = MarketsCreateWizardIntInputCellViewModel::make(MarketsCreateWizardDataItemType::intInput(2),
                                                                 intContainer("Acquisti"), {1, 24}, relay, tokenPrice());
    cell->configure(narrow, nullptr);
    EXPECT_EQ(field->text(), "2");
    // The 2 already there and the typed 5 make 25, above 24. The new digit is then tried alone,
    // and 5 fits the range, so it replaces the whole text instead of being refused.
    field->type("5");
    EXPECT_EQ(field->text(), "5") << "25 is out of range: the 5 alone";
    field->deleteBackward();
    EXPECT_EQ(field->text(), "");
    // Here the digit alone is below the minimum of 1, so nothing is left to fall back on and the
    // field stays empty.
    field->type("0");
    EXPECT_EQ(field->text(), "") << "0 is out of range";
    field->resignFirstResponder();
    ASSERT_EQ(sent.size(), 2u);
    // Ending with an empty field still sends a pair, whose number is absent. The receiver can thus
    // tell a cleared field from one that was never edited.
    EXPECT_EQ(*sent[1].first.payload<std::optional<std::int64_t>>(), std::nullopt) << "an empty field sends no number";

    // After this the field neither takes text nor sends when editing ends, so a recycled cell
    // cannot report a number for the item it showed before. The count stays at 2.
    cell->prepareForReuse();
    field->type("7");
    EXPECT_EQ(field->text(), "") << "a reused field ignores typing until configured";
    field->resignFirstResponder();
    EXPECT_EQ(sent.size(), 2u);
}

TEST_F(MarketsCreateWizardNumberCellsTest, TheMaximumCellHidesTheFieldWhenFreeAndOffersItsMenuOnlyWhenEnabled) {
    fnd::LocalizationTable::main().addTexts({
        {"markets_wizard.trades.max_trades_number.fixed_button_title", "Fisso"},
        {"markets_wizard.trades.max_trades_number.free_button_title", "Libero"},
    });
    auto cell = show(std::make_shared<MarketsCreateWizardMaxNumberCell>());
    // The description is given but empty, which must count the same as none; otherwise a blank
    // line would be kept under the box.
    auto model = MarketsCreateWizardMaxNumberCellViewModel::maxTradesNumber(
        MarketsCreateMaxTradesNumberType::free(), {1, 50}, relay, MarketsCreateWizardCellAvailability::enabled, std::string(""));
    EXPECT_EQ(model->title, "Numero massimo di scambi");
    EXPECT_TRUE(model->isDescriptionLabelContainerHidden) << "an empty description hides its line";
    cell->configure(model);
    EXPECT_TRUE(cell->intInputView.lock()->isHidden());
    EXPECT_EQ(cell->buttonLabel.lock()->text(), "Libero");
    EXPECT_TRUE(cell->errorLabelContainer.lock()->isHidden()) << "trades never shows an error";

    // The first tap opens the button's menu and the second picks an entry by its title, so this
    // goes through the menu as a person would and not through the handler.
    ASSERT_TRUE(driver().tap("MarketsCreateWizardMaxNumberCell.button"));
    ASSERT_TRUE(driver().tap("Fisso"));
    ASSERT_EQ(sent.size(), 1u);
    auto fixed = *sent[0].first.payload<MarketsCreateMaxTradesNumberType>();
    EXPECT_TRUE(fixed.isFixed);
    // Picking fixed says only that a limit is wanted. The number is a separate input, so the
    // choice goes out without one.
    EXPECT_FALSE(fixed.count);
    EXPECT_EQ(sent[0].second->itemType(), MarketsCreateWizardPageItemType::maxExchangeNumber);

    // The choice comes back to the cell as a new view model. This one is also disabled, so a
    // single configure() checks the empty field, the dimming and the empty menu.
    auto rebuilt = MarketsCreateWizardMaxNumberCellViewModel::maxTradesNumber(
        MarketsCreateMaxTradesNumberType::fixed(std::nullopt), {1, 50}, relay, MarketsCreateWizardCellAvailability::disabled,
        std::nullopt);
    cell->configure(rebuilt);
    EXPECT_FALSE(cell->intInputView.lock()->isHidden());
    EXPECT_EQ(cell->intInputView.lock()->intInputField.lock()->text(), "") << "fixed without a number: an empty field";
    EXPECT_DOUBLE_EQ(cell->container.lock()->alpha(), 0.4);
    EXPECT_FALSE(cell->button.lock()->tap()) << "disabled: an empty menu opens nothing";

    // Partly enabled is a mix: the box has its full strength and shows its number, 7, but the menu
    // has no entries, so free and fixed cannot be switched.
    auto partly = MarketsCreateWizardMaxNumberCellViewModel::maxTradesNumber(
        MarketsCreateMaxTradesNumberType::fixed(7), {1, 50}, relay, MarketsCreateWizardCellAvailability::partiallyEnabled,
        std::nullopt);
    cell->configure(partly);
    EXPECT_DOUBLE_EQ(cell->container.lock()->alpha(), 1);
    EXPECT_TRUE(partly->actions.empty());
    EXPECT_EQ(cell->intInputView.lock()->intInputField.lock()->text(), "7");

    // Takes a copy of the handler before the model is released. The copy must not keep the model
    // alive: if it owned it, calling it after the reset would still send and the count would rise
    // to 2.
    std::function<void()> stale = model->actions.at(1).handler;
    model.reset();
    cell->configure(partly);
    stale();
    EXPECT_EQ(sent.size(), 1u) << "an entry of a view model that is gone does nothing";

    // Releases, unlike trades, accept an error text, and it shows both as a line and as the box's
    // border colour. No cell is needed here, since the view model holds these values itself.
    auto releases = MarketsCreateWizardMaxNumberCellViewModel::numberOfReleases(
        MarketsCreateHiddenReleasesLimitType::fixed(std::nullopt), {1, 50}, relay, std::string("Campo obbligatorio"),
        MarketsCreateWizardCellAvailability::enabled, std::nullopt);
    EXPECT_EQ(releases->title, "Numero svincoli possibili");
    EXPECT_FALSE(releases->isErrorLabelContainerHidden);
    EXPECT_EQ(releases->containerBorderColor, assetColor("error"));
    // The second entry is the free choice, so the value sent is not fixed. Calling the handler
    // directly also shows that it works while its model is alive, in contrast to the stale one
    // above.
    releases->actions.at(1).handler();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_FALSE(sent[1].first.payload<MarketsCreateHiddenReleasesLimitType>()->isFixed);
}

// The maximum's choice is a box a person sees, with its menu's chevron, as
// tall as what it holds (the choice, and the number's field when fixed), as
// wide as the row at a phone's width and at a tablet's wider column; none of
// it a fault the look check finds.
TEST_F(MarketsCreateWizardNumberCellsTest, TheMaximumsChoiceIsAVisibleBoxAsTallAsItsContentAndAsWideAsItsRow) {
    fnd::LocalizationTable::main().addTexts({
        {"markets_wizard.trades.max_trades_number.fixed_button_title", "Fisso"},
        {"markets_wizard.trades.max_trades_number.free_button_title", "Libero"},
        {"markets_wizard.trades.set_max_trades_number.title", "Imposta il numero di scambi"},
    });
    // Has to come before the look checks: it installs the images and the white page, without which
    // the box and the chevron would not be judged as a person sees them.
    drawAsTheProgram();
    for (const double width : {390.0, 540.0}) {
        SCOPED_TRACE(width);
        window->setFrame({0, 0, width, 800});
        // The starting frame has a width, so show() leaves it alone and does not fit the cell to
        // its content. The next line then gives the row the width under test.
        auto cell = show(std::make_shared<MarketsCreateWizardMaxNumberCell>(ui::Rect{0, 0, 390, 168}));
        cell->setFrame({0, 0, width, 168});
        cell->configure(MarketsCreateWizardMaxNumberCellViewModel::maxTradesNumber(
            MarketsCreateMaxTradesNumberType::free(), {1, 50}, relay, MarketsCreateWizardCellAvailability::enabled,
            std::nullopt));
        window->layoutIfNeeded();
        auto box = cell->container.lock();
        ASSERT_TRUE(box);
        EXPECT_TRUE(box->backgroundColor().has_value()) << "the choice drawn on a box of its own";
        // The margins take 32 in all: 390 leaves a box of 358, and 540 one of 508.
        EXPECT_DOUBLE_EQ(box->frame().width(), width - 32) << "the row's width less its margins";
        EXPECT_DOUBLE_EQ(box->frame().height(), 52) << "free: the choice alone";
        UIDriver row(cell);
        auto chevron = row.find("MarketsCreateWizardMaxNumberCell.chevron");
        ASSERT_TRUE(chevron);
        // The chevron's right edge is converted to the box's coordinates and may not pass its
        // width. The check after this one keeps its left edge within the last 48 points, so at a
        // width of 358 it starts at 310 or later.
        EXPECT_LE(chevron->convert(ui::Point{chevron->bounds().width(), 0}, box.get()).x, box->bounds().width())
            << "the chevron inside the box, at its trailing side";
        EXPECT_GE(chevron->convert(ui::Point{0, 0}, box.get()).x, box->bounds().width() - 48);
        EXPECT_EQ(lookFaults(), std::vector<std::string>{});

        cell->configure(MarketsCreateWizardMaxNumberCellViewModel::maxTradesNumber(
            MarketsCreateMaxTradesNumberType::fixed(3), {1, 50}, relay, MarketsCreateWizardCellAvailability::enabled,
            std::nullopt));
        // The heights are right only after a new layout pass, since the field has just been shown.
        // The box then doubles from 52 to 104.
        window->layoutIfNeeded();
        EXPECT_DOUBLE_EQ(box->frame().height(), 104) << "fixed: the choice and the number's field";
        EXPECT_FALSE(cell->intInputView.lock()->isHidden());
        EXPECT_EQ(lookFaults(), std::vector<std::string>{});
        // The window is shared by both widths. A cell left in it would still be there in the next
        // round and would be included in that round's look check.
        cell->removeFromSuperview();
    }
}

// The hidden releases' fixed number left empty: "Campo obbligatorio" and the
// description each on a line of their own under the box, the row grown to
// hold both; without the error the description takes the first line again.
TEST_F(MarketsCreateWizardNumberCellsTest, TheErrorAndTheDescriptionLieOneUnderTheOther) {
    // One cell serves both cases, the one with the error first, so the second also shows that the
    // error's line goes away again when the cell is configured without it.
    auto cell = show(std::make_shared<MarketsCreateWizardMaxNumberCell>());
    const auto shown = [&](const std::shared_ptr<ui::View>& line) { return line && !line->isHidden(); };
    struct Case {
        const char* name;
        std::optional<std::string> error;
        bool errorShown;
    };
    for (const Case& c :
         {Case{"empty and required", std::string("Campo obbligatorio"), true}, Case{"a number given", std::nullopt, false}}) {
        SCOPED_TRACE(c.name);
        auto model = MarketsCreateWizardMaxNumberCellViewModel::numberOfReleases(
            MarketsCreateHiddenReleasesLimitType::fixed(c.error ? std::nullopt : std::optional<std::int64_t>(4)), {1, 50}, relay,
            c.error, MarketsCreateWizardCellAvailability::enabled, std::string("Svincoli che ogni squadra può fare"));
        cell->configure(model);
        cell->contentView()->layoutIfNeeded();
        auto error = cell->errorLabelContainer.lock();
        auto description = cell->descriptionLabelContainer.lock();
        // Asserted and not just expected: the frames below are read through these pointers, and
        // shown() is false for a missing view as well as for a hidden one.
        ASSERT_EQ(shown(error), c.errorShown);
        ASSERT_TRUE(shown(description));
        const auto box = cell->container.lock()->frame();
        EXPECT_GE(description->frame().minY(), box.maxY()) << "the description starts under the box";
        if (c.errorShown) {
            EXPECT_GE(error->frame().minY(), box.maxY());
            EXPECT_GE(description->frame().minY(), error->frame().maxY()) << "the description under the error, not over it";
        }
        // The description is the last line in both cases, so its lower edge is the height the row
        // must at least have, whether or not the error pushes it down.
        const auto lowest = description->frame().maxY();
        EXPECT_GE(cell->contentView()->bounds().height(), lowest) << "the row holds its last line";
        EXPECT_EQ(cell->descriptionLabel.lock()->text(), "Svincoli che ogni squadra può fare");
    }
}
