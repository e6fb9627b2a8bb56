// The calendar cells copy their view model onto their outlets: the ghost
// team's picture address, logos cleared on reuse, the header strip that
// ignores `titleHidden`, and the corners of the block's header and footer.
#include <gtest/gtest.h>

#include "../CalendarScreenTestSupport.hpp"
#include "Core/Scenes/Calendar/Cells/CalendarTableFilling.hpp"
#include "Core/Scenes/Calendar/Model/CalendarCellType.hpp"
#include "Core/View/Components/Lists/TableViewRegistration.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/StackView.hpp"
#include "support/ServerConfiguration.hpp"

#include <functional>

#include "Platform/UI/LookCheck.hpp"
#include "Platform/UI/Screen.hpp"

using namespace drovo;
using namespace drovo::test;

namespace {

// The bare table is in no window: the tests that use it check what a cell shows, while the layout
// test builds its own table inside the window.
class CalendarCellsTest : public CalendarScreenTest {
protected:
    // The server configuration is shared state. Clearing it keeps the logo base set by one test
    // from changing the addresses another one expects.
    void TearDown() override {
        applyServerConfiguration({});
        CalendarScreenTest::TearDown();
    }
    ui::TableView table{ui::Rect{0, 0, 390, 800}, ui::TableViewStyle::plain};
};

TEST_F(CalendarCellsTest, AGhostTeamsPictureComesFromTheTeamLogoBase) {
    using Image = CalendarTeamCellViewModel::TeamImage;
    // Without a base, the ghost picture's address is just its file name.
    EXPECT_EQ(calendarTeamImageAddress(Image::ghost()), "ghost-img.png") << "no base configured";
    applyServerConfiguration({{"url_logo_squadra", "https://img.example/logos/"}});
    // The base ends with a slash and the file name follows it directly. A team's own address,
    // checked next, is used as it stands and ignores the base.
    EXPECT_EQ(calendarTeamImageAddress(Image::ghost()), "https://img.example/logos/ghost-img.png");
    EXPECT_EQ(calendarTeamImageAddress(Image::url("https://img.example/7.png")), "https://img.example/7.png");
    EXPECT_EQ(calendarTeamImageAddress(Image::url(std::nullopt)), std::nullopt);
    EXPECT_EQ(calendarTeamImageAddress(Image::url("")), std::nullopt);
}

TEST_F(CalendarCellsTest, ATwoTeamRowShowsItsModelAndClearsBothLogosOnReuse) {
    // Every text in the model is different, so a value copied to the wrong outlet fails its check.
    CalendarTeamCellViewModel model;
    model.leftTeamName = "Alfa";
    model.leftPlayerName = "Mario";
    model.rightTeamName = "Beta";
    model.resultText = "2-1";
    model.resultTextColor = ui::Color(1, 0, 0);
    model.bottomResultText = "72.5";
    model.bottomRightResultText = "66";
    model.postResultText = "d.t.s.";
    model.resultHidden = false;
    model.vsHidden = true;
    model.restHidden = false;
    model.rightTeamHidden = true;
    model.calculatorHidden = false;
    model.bottomBorderHidden = true;
    auto cell = std::dynamic_pointer_cast<CalendarDoubleTeamCell>(calendarCell(table, CalendarCellType::doubleTeam(model)));
    ASSERT_TRUE(cell);
    EXPECT_EQ(labelText(cell->teamLabel), "Alfa");
    EXPECT_EQ(labelText(cell->playerLabel), "Mario");
    EXPECT_EQ(labelText(cell->rightTeamName), "Beta");
    EXPECT_EQ(labelText(cell->topResultLabel), "2-1");
    EXPECT_EQ(cell->topResultLabel.lock()->textColor, ui::Color(1, 0, 0));
    EXPECT_EQ(labelText(cell->bottomResultLabel), "72.5");
    EXPECT_EQ(labelText(cell->bottomRightPointsLabel), "66");
    EXPECT_EQ(labelText(cell->postResultLabel), "d.t.s.");
    // Each view's visibility comes from its own flag in the model: resultHidden drives the points
    // view, vsHidden the VS label, restHidden the rest view. The mix of true and false values
    // shows that each one is copied.
    EXPECT_FALSE(cell->pointsView.lock()->isHidden());
    EXPECT_TRUE(cell->vsLabel.lock()->isHidden());
    EXPECT_FALSE(cell->restView.lock()->isHidden());
    EXPECT_TRUE(cell->rightTeamView.lock()->isHidden());
    EXPECT_FALSE(cell->calculatorImageView.lock()->isHidden());
    EXPECT_TRUE(cell->bottomBorder.lock()->isHidden());
    EXPECT_EQ(cell->containerView.lock()->layer().cornerRadius, 0) << "calendar tables use square rows";
    // The second argument asks for rounded corners: the same cell goes from radius 0 to 10 when it
    // is configured again.
    cell->configure(model, true);
    EXPECT_EQ(cell->containerView.lock()->layer().cornerRadius, 10);
    EXPECT_EQ(cell->logoImageView.lock()->layer().borderWidth, 1);

    auto left = cell->logoImageView.lock();
    auto right = cell->rightTeamLogoImageView.lock();
    // Both logos are given a picture by hand, and the assertion below makes sure it loaded;
    // without one, the checks after reuse would pass with nothing to clear.
    left->image = ui::Image::named("calendar_calculator_icon");
    right->image = ui::Image::named("calendar_calculator_icon");
    ASSERT_TRUE(left->image && right->image);
    // A reused cell that kept either picture would show the previous match's team beside the new
    // name.
    cell->prepareForReuse();
    EXPECT_FALSE(left->image);
    EXPECT_FALSE(right->image);
}

TEST_F(CalendarCellsTest, TheHeaderStripShowsItsTitleAndColourWhateverTitleHidden) {
    CalendarTeamHeaderCellViewModel model;
    model.title = "Girone A";
    // The flag is set to true to show that it has no effect: the label stays visible.
    model.titleHidden = true;
    model.titleBackgroundColor = ui::Color(211 / 255.0, 217 / 255.0, 230 / 255.0);
    registerCalendarTable(table);
    auto cell = std::dynamic_pointer_cast<CalendarHeaderCell>(calendarCell(table, CalendarCellType::header(model)));
    ASSERT_TRUE(cell);
    EXPECT_EQ(labelText(cell->headerTitle), "Girone A");
    EXPECT_FALSE(cell->headerTitle.lock()->isHidden());
    EXPECT_EQ(cell->innerView.lock()->backgroundColor(), model.titleBackgroundColor);
}

// Covers the kinds the other tests leave out; the header and the two-team row are checked in tests
// of their own.
TEST_F(CalendarCellsTest, EveryRowKindHasItsCell) {
    registerCalendarTable(table);
    EXPECT_TRUE(std::dynamic_pointer_cast<CalendarFooterCell>(calendarCell(table, CalendarCellType::footer())));
    EXPECT_TRUE(std::dynamic_pointer_cast<CalendarNotAvailableCell>(calendarCell(table, CalendarCellType::notAvailable())));
    EXPECT_TRUE(std::dynamic_pointer_cast<CalendarEliminatedCell>(calendarCell(table, CalendarCellType::eliminated())));
    auto single = calendarCell(table, CalendarCellType::singleTeam(CalendarTeamCellViewModel()));
    EXPECT_TRUE(std::dynamic_pointer_cast<CalendarSingleTeamCell>(single));
    // The two-team cell is a kind of single-team cell, so the cast above would accept it too. This
    // check tells the two apart.
    EXPECT_FALSE(std::dynamic_pointer_cast<CalendarDoubleTeamCell>(single));
}

// A day's card as the table lays it out: rows the height of their cells, and
// every text of a match inside its row, clear of the others.
struct CalendarCellsRows : ui::TableViewDataSource {
    // Filled before the table reloads; the row number is the index into this list, and the section
    // is not looked at.
    std::vector<CalendarCellType> rows;
    int numberOfRows(ui::TableView&, int) override { return static_cast<int>(rows.size()); }
    std::shared_ptr<ui::TableViewCell> cellForRow(ui::TableView& table, ui::IndexPath p) override {
        return calendarCell(table, rows[static_cast<std::size_t>(p.item)]);
    }
};

// Views at different depths can only be compared in one coordinate space, so the origin is
// converted to the window's and the size is taken from the frame.
ui::Rect calendarCellsInWindow(const ui::View& view) {
    const auto origin = view.convertToWindow({0, 0});
    return {origin.x, origin.y, view.frame().width(), view.frame().height()};
}

// A label can be visible itself yet sit in a hidden container, such as the score inside a hidden
// points view, so every ancestor is checked as well.
bool calendarCellsShown(const ui::View& view) {
    for (const ui::View* v = &view; v; v = v->superview().get())
        if (v->isHidden()) return false;
    return true;
}

TEST_F(CalendarCellsTest, AMatchRowKeepsItsTextsInsideItAndApartAtBothWidths) {
    CalendarTeamCellViewModel played;
    // The names are long on purpose: at 390 points they have to wrap, which is where texts would
    // run into each other.
    played.leftTeamName = "Real Fantacalcio Brianza Nord";
    played.leftPlayerName = "Giovanni Battista Marchesini";
    played.rightTeamName = "Atletico Sottocasa Ultras";
    played.resultText = "2 - 1";
    played.bottomResultText = "72.5";
    played.bottomRightResultText = "66";
    played.postResultText = "d.t.s.";
    played.resultHidden = false;
    played.bottomResultColor = ui::Color(163 / 255.0, 172 / 255.0, 195 / 255.0);
    played.resultContainerColor = ui::Color(198 / 255.0, 239 / 255.0, 1);
    played.resultTextColor = ui::Color(28 / 255.0, 171 / 255.0, 227 / 255.0);
    // The same match before it is played: the result gives way to VS and there is no text after
    // the result.
    CalendarTeamCellViewModel coming = played;
    coming.resultHidden = true;
    coming.vsHidden = false;
    coming.postResultText.clear();
    CalendarTeamHeaderCellViewModel strip;
    strip.title = "Girone A";
    // The loop resizes the window, so the original bounds are kept and put back at the end.
    const auto screenBounds = ui::Screen::main().bounds();
    for (const ui::Size size : {ui::Size{390, 844}, ui::Size{820, 1180}}) {
        SCOPED_TRACE(size.width);
        window->setFrame({0, 0, size.width, size.height});
        auto list = std::make_shared<ui::TableView>(ui::Rect{0, 0, size.width, size.height}, ui::TableViewStyle::plain);
        registerCalendarTable(*list);
        auto rows = std::make_shared<CalendarCellsRows>();
        rows->rows = {CalendarCellType::header(strip), CalendarCellType::doubleTeam(played), CalendarCellType::doubleTeam(coming),
                      CalendarCellType::singleTeam(played), CalendarCellType::footer()};
        list->setDataSource(rows);
        window->addSubview(list);
        list->reloadData();
        window->layoutIfNeeded();
        list->layoutIfNeeded();
        // The heights of the strip, the three team rows and the footer, in the order of the rows
        // above: 268 points in all.
        const std::vector<double> heights{36, 72, 72, 72, 16};
        for (int r = 0; r < 5; ++r)
            EXPECT_DOUBLE_EQ(list->rectForRow({0, r}).height(), heights[static_cast<std::size_t>(r)]) << r;
        // Rows 0 and 4 are the strip and the footer. Row 1 is the played match, row 2 the coming
        // one and row 3 the single team.
        for (int r = 1; r <= 3; ++r) {
            SCOPED_TRACE(r);
            auto cell = std::dynamic_pointer_cast<CalendarSingleTeamCell>(list->cellForRow({0, r}));
            ASSERT_TRUE(cell);
            const auto row = calendarCellsInWindow(*cell);
            const auto card = calendarCellsInWindow(*cell->containerView.lock());
            // The card keeps a margin of 8 on each side: on the 390 window it runs from 8 to 382.
            EXPECT_DOUBLE_EQ(card.minX(), 8);
            EXPECT_DOUBLE_EQ(card.maxX(), size.width - 8);
            std::vector<std::pair<std::string, ui::Rect>> texts;
            // A std::function because the lambda calls itself to walk down the subviews. It
            // collects only labels that are visible and have text, with their identifier for the
            // failure messages.
            std::function<void(ui::View&)> collect = [&](ui::View& v) {
                if (auto label = dynamic_cast<ui::Label*>(&v);
                    label && calendarCellsShown(*label) && !label->text().value_or("").empty())
                    texts.emplace_back(label->accessibilityIdentifier, calendarCellsInWindow(*label));
                for (auto& sub : v.subviews()) collect(*sub);
            };
            collect(*cell);
            // The played match shows both team names, the left player, the result, two point
            // totals and the text after the result, 7 in all. The coming one shows the three names
            // and VS, 4 in all.
            EXPECT_EQ(texts.size(), r == 1 ? 7u : 4u) << "every text of the row is shown";
            for (std::size_t i = 0; i < texts.size(); ++i) {
                const auto& [name, box] = texts[i];
                // Catches a label squeezed to almost nothing, which would still count as inside
                // its row and apart from the others.
                EXPECT_GT(box.width(), 20) << name;
                EXPECT_TRUE(box.minX() >= card.minX() && box.maxX() <= card.maxX() && box.minY() >= row.minY() &&
                            box.maxY() <= row.maxY())
                    << name << " past its row";
                // Starting at i + 1 compares each pair once. Two boxes are apart if they are
                // separated on either axis, and touching edges are allowed: 10 to 50 and 50 to 80
                // pass.
                for (std::size_t j = i + 1; j < texts.size(); ++j) {
                    const auto& other = texts[j].second;
                    const bool apart = box.maxX() <= other.minX() || other.maxX() <= box.minX() || box.maxY() <= other.minY() ||
                                       other.maxY() <= box.minY();
                    EXPECT_TRUE(apart) << name << " over " << texts[j].first;
                }
            }
            // Both logos sit at the card's edges, as wide as they are tall, and round.
            const auto logo = calendarCellsInWindow(*cell->logoImageView.lock());
            EXPECT_DOUBLE_EQ(logo.minX(), card.minX() + 8);
            EXPECT_DOUBLE_EQ(logo.width(), logo.height());
            // A radius of half the height makes the square logo a circle, whatever its size.
            EXPECT_DOUBLE_EQ(cell->logoImageView.lock()->layer().cornerRadius, logo.height() / 2);
            if (auto two = std::dynamic_pointer_cast<CalendarDoubleTeamCell>(cell)) {
                const auto rightLogo = calendarCellsInWindow(*two->rightTeamLogoImageView.lock());
                EXPECT_DOUBLE_EQ(rightLogo.maxX(), card.maxX() - 8);
                EXPECT_DOUBLE_EQ(rightLogo.midY(), logo.midY());
                // The played row has its result in the centre and the coming row has VS, so the
                // view to measure depends on the row.
                const auto middle = r == 1 ? calendarCellsInWindow(*two->topResultsContainer.lock())
                                           : calendarCellsInWindow(*two->vsLabel.lock());
                EXPECT_DOUBLE_EQ(middle.midX(), card.midX()) << "the result or VS in the middle";
                // The names take the room the width gives them.
                EXPECT_NEAR(two->teamLabel.lock()->frame().width(), two->rightTeamName.lock()->frame().width(), 1);
                // Half the card less 120 points for the rest of that side: more than 67 points on
                // the 390 window and more than 282 on the 820 one.
                EXPECT_GT(two->teamLabel.lock()->frame().width(), (size.width - 16) / 2 - 120);
                // One rule for both names: a long one wraps on a second line on either side.
                const auto left = two->teamLabel.lock();
                const auto right = two->rightTeamName.lock();
                EXPECT_EQ(left->numberOfLines, right->numberOfLines);
                EXPECT_EQ(left->minimumScaleFactor, right->minimumScaleFactor);
                // The wrapping is checked only on the narrow window; on the wide one the names may
                // fit on one line.
                if (size.width < 600) {
                    // A width of 1e6 never forces a wrap, so this is the height of a single line.
                    // More than 1.5 times that means at least two lines.
                    const double line = left->textSizeFitting(1e6).height;
                    EXPECT_GT(left->frame().height(), 1.5 * line) << "the long left name on two lines";
                    EXPECT_GT(right->textSizeFitting(right->frame().width()).height, 1.5 * line) << "as the right one";
                }
            } else {
                // A single-team row has no right-hand logo, so its points box sits at the trailing
                // edge, 12 points inside the card.
                const auto points = calendarCellsInWindow(*cell->pointsView.lock());
                EXPECT_DOUBLE_EQ(points.maxX(), card.maxX() - 12);
            }
            // The pale model colours are darkened until they read on their fills.
            const auto onWhite = cell->bottomResultLabel.lock()->textColor.resolved(ui::UserInterfaceStyle::light);
            // The model's grey (163, 172, 195) reaches only about 2.3 on white by the WCAG
            // formula, so a cell that copied it unchanged would fail. The colour is resolved for
            // the light style because the background compared with is white.
            EXPECT_GE(ui::contrastRatio(onWhite.red, onWhite.green, onWhite.blue, 1, 1, 1), 3);
            const auto ink = cell->topResultLabel.lock()->textColor.resolved(ui::UserInterfaceStyle::light);
            // The result is measured against its own fill, the model's (198, 239, 255), where the
            // unchanged blue would reach only about 2.2.
            EXPECT_GE(ui::contrastRatio(ink.red, ink.green, ink.blue, 198 / 255.0, 239 / 255.0, 1), 3);
        }
        // Removed so that the table of the next width does not share the window with this one.
        list->removeFromSuperview();
    }
    window->setFrame(screenBounds);
}

} // namespace
