// The value cells as an administrator uses them: typing a name, picking a
// swatch, a date, a menu entry, a popup's value and an on/off option. Each
// cell sends one action with its page item and never changes its own display.
#include "Core/Scenes/Markets/Create/Cells/MarketsCreateWizardCells.hpp"

#include "Core/Helper/AssetColor.hpp"
#include "Core/Scenes/Markets/Create/Cells/MarketsCreateCellsTestSupport.hpp"
#include "Core/Scenes/Markets/List/MarketsListControls.hpp"
#include "Core/View/Components/Labels/LabelLarge.hpp"
#include "Core/View/Components/Labels/TitleMedium.hpp"
#include "Core/View/Components/Shapes/RoundedView.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/DatePicker.hpp"
#include "Platform/UI/MenuButton.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/Switch.hpp"
#include "Platform/UI/TextField.hpp"

using namespace drovo;
using namespace drovo::test;

namespace {

using Common = MarketsCreateWizardCommonPageItem;
using Availability = MarketsCreateWizardCellAvailability;

// Wraps a common item as the page item that the cells send along with each action, which lets the
// tests tell who sent it.
MarketsCreateWizardPageItemPtr commonItem(Common item) {
    return marketsCreatePageItem(MarketsCreateStandardPageItem::standard(item));
}

// The fields are filled by position, so their order has to follow that of the struct. The state is
// left normal, and any message seen in a test then comes from the cell.
MarketsCreateWizardCellContainerViewModel containerModel(std::string title, Availability availability = Availability::enabled,
                                                         std::optional<std::string> description = std::nullopt) {
    return {std::move(title), false, std::move(description), availability, MarketsCreateWizardCellState::normal()};
}

// A bare variant for the on/off cell. Nothing makes its id unique, and a test below relies on that
// by giving two variants the same one.
class Variant final : public MarketsCreateWizardBoolSelectionStructure {
public:
    Variant(std::int64_t id, std::string text) : id_(id), text_(std::move(text)) {}
    std::int64_t id() const override { return id_; }
    std::string description() const override { return text_; }
    std::string info() const override { return ""; }

private:
    std::int64_t id_;
    std::string text_;
};

} // namespace

using MarketsCreateWizardValueCellsTest = MarketsCreateCellsTest;

// The limit and the validator do different jobs: the limit refuses an edit before it changes the
// text, while the validator lets the text in and only changes the message under it.
TEST_F(MarketsCreateWizardValueCellsTest, TheNameFieldRefusesThe21stCharacterValidatesWhileTypingAndSendsAtTheEnd) {
    auto cell = show(std::make_shared<MarketsCreateWizardTextCell>());
    auto delegate = std::make_shared<MarketsCreateRecordingDelegate>();
    // The model has no text, "Aiuto" as its description, the page flagged for validation and a
    // limit of 20 characters.
    MarketsCreateWizardTextCellViewModel model{containerModel("Nome", Availability::enabled, std::string("Aiuto")),
                                               std::nullopt,
                                               std::string("Il tuo mercato"),
                                               relay,
                                               commonItem(Common::marketName),
                                               marketNameValidator,
                                               true,
                                               20};
    cell->configure(model, delegate);
    auto field = cell->textField;
    auto info = cell->container->infoLabel.lock();
    EXPECT_EQ(field->placeholder(), "Il tuo mercato");
    EXPECT_EQ(info->text(), "Inserisci un nome") << "a flagged page shows the validator's message at once";

    // Two characters are too few for the validator, yet the edit is accepted; otherwise nobody
    // could type the first letters of a valid name.
    ASSERT_TRUE(field->type("Me"));
    EXPECT_EQ(info->text(), "Almeno 3 caratteri") << "while typing";
    EXPECT_TRUE(sent.empty()) << "nothing is sent while typing";
    // "Me" plus these 19 characters makes 21. The edit is refused whole and not cut to fit, so the
    // next one still starts from "Me" and reaches exactly 20.
    EXPECT_FALSE(field->type("rcato di gennaio123")) << "21 characters at once";
    ASSERT_TRUE(field->type("rcato di gennaio12"));
    EXPECT_EQ(field->text(), "Mercato di gennaio12");
    // Once the name is valid, the description comes back in place of the message.
    EXPECT_EQ(info->text(), "Aiuto");
    EXPECT_FALSE(field->type("4")) << "a 21st character";
    // An insertion at the start with nothing selected adds one character to a full field, so the
    // limit holds wherever the cursor is.
    EXPECT_FALSE(field->replace({0, 0}, "\xF0\x9F\x98\x80")) << "an emoji too";
    // The selection covers the 7 letters of "Mercato". With 9 new ones the name would have 22
    // characters, with 7 it stays at 20.
    EXPECT_FALSE(field->replace({0, 7}, "Mercatino")) << "a paste over a selection past 20";
    EXPECT_TRUE(field->replace({0, 7}, "Mercati")) << "a paste over a selection up to 20";
    EXPECT_EQ(field->text(), "Mercati di gennaio12");

    // Ending the edit sends the final text as one action, whatever was typed or refused before.
    ASSERT_TRUE(field->resignFirstResponder());
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(*sent[0].first.payload<std::optional<std::string>>(), std::optional<std::string>("Mercati di gennaio12"));
    EXPECT_EQ(sent[0].second->commonItem(), Common::marketName);

    // The same cell is reused for a page not yet flagged and with no name, so the message of the
    // validator must not carry over.
    model.shouldValidate = false;
    model.text = std::nullopt;
    cell->prepareForReuse();
    cell->configure(model, delegate);
    EXPECT_EQ(info->text(), "Aiuto") << "a page not flagged keeps the description";
    // The field is entered and left without typing. It still sends an action, and its payload is
    // an optional that holds an empty text, not an empty optional.
    ASSERT_TRUE(field->becomeFirstResponder());
    ASSERT_TRUE(field->resignFirstResponder());
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(*sent[1].first.payload<std::optional<std::string>>(), std::optional<std::string>(""))
        << "an empty field sends \"\"";
}

TEST_F(MarketsCreateWizardValueCellsTest, SwatchesParseLenientlyButSelectOnlyTheExactColour) {
    MarketsCreateWizardColorSelectorCell swatch;
    // Lower-case digits are read as well as capitals, so the red is full and the other two parts
    // are 0x6A out of 255. Being selected shows as a border and leaves the colour alone.
    swatch.configure({"#ff6a6a", true});
    EXPECT_EQ(swatch.colorView.lock()->backgroundColor(), ui::Color(1, 0x6A / 255.0, 0x6A / 255.0));
    EXPECT_DOUBLE_EQ(swatch.selectionView.lock()->layer().borderWidth, 2);
    // Five digits cannot make a colour. The swatch falls back to white without failing, and the
    // border of the earlier selection goes back to 0.
    swatch.configure({"12345", false});
    EXPECT_EQ(swatch.colorView.lock()->backgroundColor(), ui::Color(1, 1, 1)) << "not six digits: white";
    EXPECT_DOUBLE_EQ(swatch.selectionView.lock()->layer().borderWidth, 0);

    // Selection compares texts, not colours, so a text that paints the same colour in other
    // letters ticks no swatch.
    auto model = MarketsCreateWizardColorCellViewModel::make("#ff6a6a", "Colore", relay, commonItem(Common::color));
    ASSERT_EQ(model.cellViewModels.size(), 8u);
    for (const auto& item : model.cellViewModels) EXPECT_FALSE(item.isSelected) << "lower-case is not the colour's text";
    // Taking the text from the third swatch itself makes an exact match certain, whatever colour
    // it holds.
    model = MarketsCreateWizardColorCellViewModel::make(model.cellViewModels[2].hexColorString, "Colore", relay,
                                                        commonItem(Common::color));
    EXPECT_TRUE(model.cellViewModels[2].isSelected);

    auto cell = show(std::make_shared<MarketsCreateWizardColorCell>());
    cell->configure(model);
    auto swatches = cell->collectionView.lock();
    ASSERT_EQ(swatches->numberOfItems(0), 8);
    // A tap sends the swatch's own text, so the value that comes back will match that swatch
    // again.
    ASSERT_TRUE(swatches->tapItem({0, 2}));
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(*sent[0].first.payload<std::optional<std::string>>(),
              std::optional<std::string>(model.cellViewModels[2].hexColorString));
    // The collection is still held here after the reuse, and a tap on it must no longer reach the
    // action of the old model.
    cell->prepareForReuse();
    swatches->tapItem({0, 2});
    EXPECT_EQ(sent.size(), 1u) << "a reused cell's old swatches send nothing";
}

TEST_F(MarketsCreateWizardValueCellsTest, AnEmptyDateShowsThePlaceholderUntilTouchedAndSendsWhenThePickerCloses) {
    auto minimum = fnd::Date::now() + 3600;
    // No date is chosen, but a minimum is given. The minimum is where the picker opens, and it is
    // not taken as a choice.
    auto model = MarketsCreateWizardDateCellViewModel::make(MarketsCreateWizardDataItemType::date(std::nullopt), minimum,
                                                            containerModel("Inizio"), relay, commonItem(Common::startingDate));
    // The picker is faded and not hidden, because it has to receive the touch that reveals it from
    // behind the placeholder.
    EXPECT_DOUBLE_EQ(model.dateViewModel.datePickerAlpha, 0.01000001);
    EXPECT_FALSE(model.dateViewModel.isPlaceHolderHidden);
    EXPECT_EQ(model.dateViewModel.title, "Inizio");

    auto cell = show(std::make_shared<MarketsCreateWizardDateCell>());
    cell->configure(model, nullptr);
    auto picker = cell->dateView->datePicker.lock();
    auto placeholder = cell->dateView->placeHolderContainer.lock();
    EXPECT_EQ(picker->date(), minimum) << "opens on the minimum date";
    EXPECT_FALSE(placeholder->isHidden());
    // Beginning to edit swaps the two views: the picker becomes opaque and the placeholder hides.
    // This is display only, so sent stays empty.
    ASSERT_TRUE(picker->beginEditing()) << "the all but invisible picker takes the touch";
    EXPECT_DOUBLE_EQ(picker->alpha(), 1);
    EXPECT_TRUE(placeholder->isHidden());
    EXPECT_TRUE(sent.empty()) << "revealing sends nothing";
    // Closing the picker is the moment of sending. Without sending an unchanged date, a person who
    // accepts the proposed minimum would have chosen nothing.
    ASSERT_TRUE(picker->endEditing());
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(*sent[0].first.payload<fnd::Date>(), minimum) << "an unchanged date is sent too";

    // The model still has no date, so configuring it again brings back the faded picker, even
    // though a date was shown a moment ago.
    cell->configure(model, nullptr);
    EXPECT_DOUBLE_EQ(picker->alpha(), 0.01000001) << "configured again without a date";
    // Reuse drops the model, so a late end of editing from the old use has nowhere to send its
    // date.
    cell->prepareForReuse();
    picker->endEditing();
    EXPECT_EQ(sent.size(), 1u) << "a reused cell without a model sends nothing";

    // This model has a date, so the picker is opaque from the start, although the cell is
    // disabled.
    auto disabled = MarketsCreateWizardDateCellViewModel::make(MarketsCreateWizardDataItemType::date(minimum), std::nullopt,
                                                               containerModel("Inizio", Availability::disabled), relay,
                                                               commonItem(Common::startingDate));
    cell->configure(disabled, nullptr);
    EXPECT_DOUBLE_EQ(picker->alpha(), 1);
    {
        // The touch at the picker's place must land somewhere inside the container, but neither on
        // the input part nor on anything in it.
        auto hit = driver().root()->hitTest(picker->convertToWindow({5, 5}));
        auto input = cell->container->inputContainer.lock();
        EXPECT_TRUE(hit && hit != input && !hit->isDescendant(input.get()) && hit->isDescendant(cell->container.get()))
            << "a disabled cell takes no touches";
    }
}

TEST_F(MarketsCreateWizardValueCellsTest, TheContextualMenuSendsTheEntrysValueAndADisabledOneOpensNothing) {
    auto cell = show(std::make_shared<MarketsCreateWizardContextualCell>());
    // Each entry has a title to show and a value to send: picking "Divisione B" sends "B".
    std::vector<MarketsCreateWizardContextualItem> items{{"Divisione A", "A", std::nullopt}, {"Divisione B", "B", std::nullopt}};
    MarketsCreateWizardContextualCellViewModel model{"Divisione", items, std::nullopt, relay, commonItem(Common::division), true};
    cell->configure(model);
    // With nothing selected the label has no text at all, which is not the same as an empty one.
    EXPECT_EQ(cell->selectionLabel.lock()->text(), std::nullopt);
    ASSERT_TRUE(driver().tap("MarketsCreateWizardContextualCell.contextMenuButton"));
    ASSERT_TRUE(driver().tap("Divisione B"));
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(*sent[0].first.payload<std::optional<std::string>>(), std::optional<std::string>("B"));

    // The cell waits for a new model to show the choice, so the selected entry is set here by
    // hand, together with the disabled state.
    model.selectedItem = items[1];
    model.isEnabled = false;
    cell->configure(model);
    EXPECT_EQ(cell->selectionLabel.lock()->text(), "Divisione B");
    EXPECT_DOUBLE_EQ(cell->contentView()->alpha(), 0.4);
    // The touch at the button's place falls through to the cell itself, so the menu cannot open.
    EXPECT_EQ(driver().root()->hitTest(cell->contextMenuButton.lock()->convertToWindow({5, 5})), cell)
        << "the button takes no touch";
}

TEST_F(MarketsCreateWizardValueCellsTest, PopupCellsShowTheChoiceOrTheFormattedSliderValue) {
    auto bid = MarketsCreateWizardDataItemType::selection(
        marketsCreateSelection(MarketsCreateWizardStartingBid(MarketsCreateWizardStartingBid::Case::quotationPercentage)));
    auto model = MarketsCreateWizardPopupCellViewModel::make(bid, containerModel("Base d'asta"), commonItem(Common::startingBid));
    // The title comes from the page item, and the selection shows the display text of the chosen
    // item.
    EXPECT_EQ(model.title, MarketsCreateStandardPageItem::standard(Common::startingBid).title());
    EXPECT_EQ(model.selection, bid.value<MarketsCreateWizardSelectionItem>()->displayText());
    // A slider's number is shown as it is, or through the formatter when one is given: 5 becomes
    // "5" or "5 min".
    auto slider = MarketsCreateWizardDataItemType::slider({5});
    EXPECT_EQ(MarketsCreateWizardPopupCellViewModel::make(slider, containerModel("x"), nullptr).selection, "5");
    EXPECT_EQ(MarketsCreateWizardPopupCellViewModel::make(slider, containerModel("x"), nullptr,
                                                          [](std::int64_t v) { return std::to_string(v) + " min"; })
                  .selection,
              "5 min");
    // A kind of data that this cell does not handle gives an empty selection and no failure.
    EXPECT_EQ(
        MarketsCreateWizardPopupCellViewModel::make(MarketsCreateWizardDataItemType::text("a"), containerModel("x"), nullptr)
            .selection,
        "");

    auto cell = show(std::make_shared<MarketsCreateWizardPopupCell>());
    cell->configure(model, nullptr);
    EXPECT_EQ(cell->cellView->selectionLabel.lock()->text(), model.selection);
    EXPECT_TRUE(cell->isUserInteractionEnabled());
    // The change in availability takes effect when the cell is configured again, and it then stops
    // all touches on the cell.
    model.containerViewModel.itemAvailability = Availability::disabled;
    cell->configure(model, nullptr);
    EXPECT_FALSE(cell->isUserInteractionEnabled());
}

TEST_F(MarketsCreateWizardValueCellsTest, TheBoolCellSendsOnlyWhatThePersonChanges) {
    // Two variants share the code 3 on purpose, to show which one is taken when a code is looked
    // up.
    std::vector<MarketsCreateWizardBoolSelectionStructurePtr> variants{
        std::make_shared<Variant>(2, "Base"), std::make_shared<Variant>(3, "Plus"), std::make_shared<Variant>(3, "Doppione")};
    auto item = commonItem(Common::enableRepurchaseReleased);
    auto cell = show(std::make_shared<MarketsCreateWizardBoolCell>());
    // Without variants the cell is a plain switch, and configuring it must not be mistaken for a
    // person turning it.
    auto off = MarketsCreateWizardBoolCellViewModel::make(
        MarketsCreateWizardDataItemType::boolSelection(MarketsCreateWizardBoolSelectionItem::off()), containerModel("Riacquisto"),
        {}, relay, item);
    cell->configure(off, nullptr);
    auto toggle = cell->selectionView->stateSwitch.lock();
    EXPECT_FALSE(toggle->isOn());
    EXPECT_TRUE(sent.empty()) << "configuring sends nothing";
    // The tap sends an item that is on but names no variant, and the container of the rows stays
    // hidden as there is nothing to list.
    ASSERT_TRUE(toggle->tap());
    ASSERT_EQ(sent.size(), 1u);
    auto on = *sent[0].first.payload<MarketsCreateWizardBoolSelectionItem>();
    EXPECT_TRUE(on.isOn);
    EXPECT_FALSE(on.itemStructure) << "no variants: on without one";
    EXPECT_TRUE(cell->selectionView->itemsContainer.lock()->isHidden());

    auto withVariants = MarketsCreateWizardBoolCellViewModel::make(
        MarketsCreateWizardDataItemType::boolSelection(MarketsCreateWizardBoolSelectionItem::on(variants[1])),
        containerModel("Promessa"), variants, relay, item);
    // The state keeps the code of the chosen variant and not the variant itself, so the two with
    // code 3 look the same to it.
    EXPECT_EQ(withVariants.state, MarketsCreateWizardBoolCellViewState::on(3));
    cell->prepareForReuse();
    cell->configure(withVariants, nullptr);
    auto rows = cell->selectionView->itemsContainer.lock();
    ASSERT_FALSE(rows->isHidden());
    ASSERT_EQ(rows->arrangedSubviews().size(), 3u);
    auto ticked = std::static_pointer_cast<MarketsCreateWizardBoolCellItem>(rows->arrangedSubviews()[1]);
    EXPECT_TRUE(ticked->checkView.lock()->isSelected);
    // A tap on the row that is already ticked is not ignored: it sends again. Its code 3 is looked
    // up in the variants and the first match, "Plus", is sent, never "Doppione".
    ASSERT_TRUE(ticked->button.lock()->tap());
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].first.payload<MarketsCreateWizardBoolSelectionItem>()->structureId(), 3) << "the ticked row re-sends";
    EXPECT_EQ(sent[1].first.payload<MarketsCreateWizardBoolSelectionItem>()->itemStructure->description(), "Plus")
        << "the first variant of that code";
    // No variant has the code 9, so the action returns false and the count of sent actions stays
    // at two.
    EXPECT_FALSE(withVariants.selectionAction(9)) << "a stale code sends nothing";

    // The switch was on, so this tap turns it off, and the item sent is off whichever row was
    // ticked.
    ASSERT_TRUE(toggle->tap());
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_FALSE(sent[2].first.payload<MarketsCreateWizardBoolSelectionItem>()->isOn);

    // Rows built for the earlier model must be removed, or an off cell would keep offering
    // variants that are not its own.
    cell->prepareForReuse();
    cell->configure(off, nullptr);
    EXPECT_TRUE(rows->arrangedSubviews().empty()) << "after reuse an off cell shows no rows";
    EXPECT_FALSE(toggle->isOn());
    // Data that is not an on/off selection reads as off, even though variants are given.
    auto other = MarketsCreateWizardBoolCellViewModel::make(MarketsCreateWizardDataItemType::text("x"), containerModel("x"),
                                                            variants, relay, item);
    EXPECT_EQ(other.state, MarketsCreateWizardBoolCellViewState::off());

    // A reload of the wizard's list may configure a shown cell again, with no reuse in between.
    cell->configure(withVariants, nullptr);
    cell->configure(withVariants, nullptr);
    // The count is taken after both configure calls, so that the checks below measure the taps
    // alone.
    const auto before = sent.size();
    // The row is taken after the second configure, when the container holds the current rows. It
    // is the first variant, with code 2, which no other shares.
    auto again = std::static_pointer_cast<MarketsCreateWizardBoolCellItem>(rows->arrangedSubviews()[0]);
    ASSERT_TRUE(again->button.lock()->tap());
    ASSERT_EQ(sent.size(), before + 1) << "configured twice, one tap on a row sends one action";
    EXPECT_EQ(sent.back().first.payload<MarketsCreateWizardBoolSelectionItem>()->structureId(), 2);
    ASSERT_TRUE(toggle->tap());
    ASSERT_EQ(sent.size(), before + 2) << "configured twice, one tap on the switch sends one action";
    EXPECT_FALSE(sent.back().first.payload<MarketsCreateWizardBoolSelectionItem>()->isOn);
}
