// The calendar cells copy their view model onto their outlets: the ghost
// team's picture address, logos cleared on reuse, the header strip that
// ignores `titleHidden`, and the corners of the block's header and footer.
#include <gtest/gtest.h>

#include "../CalendarScreenTestSupport.hpp"
#include "Core/Scenes/Calendar/Cells/CalendarTableFilling.hpp"
#include "Core/Scenes/Calendar/Model/CalendarCellType.hpp"
#include "Core/View/Components/TableViewRegistration.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/StackView.hpp"
#include "support/ServerConfiguration.hpp"

using namespace drovo;
using namespace drovo::test;

namespace {

class CalendarCellsTest : public CalendarScreenTest {
protected:
    void TearDown() override {
        applyServerConfiguration({});
        CalendarScreenTest::TearDown();
    }
    ui::TableView table{ui::Rect{0, 0, 390, 800}, ui::TableViewStyle::plain};
};

TEST_F(CalendarCellsTest, AGhostTeamsPictureComesFromTheTeamLogoBase) {
    using Image = CalendarTeamCellViewModel::TeamImage;
    EXPECT_EQ(calendarTeamImageAddress(Image::ghost()), "ghost-img.png") << "no base configured";
    applyServerConfiguration({{"url_logo_squadra", "https://img.example/logos/"}});
    EXPECT_EQ(calendarTeamImageAddress(Image::ghost()), "https://img.example/logos/ghost-img.png");
    EXPECT_EQ(calendarTeamImageAddress(Image::url("https://img.example/7.png")), "https://img.example/7.png");
    EXPECT_EQ(calendarTeamImageAddress(Image::url(std::nullopt)), std::nullopt);
    EXPECT_EQ(calendarTeamImageAddress(Image::url("")), std::nullopt);
}

TEST_F(CalendarCellsTest, ATwoTeamRowShowsItsModelAndClearsBothLogosOnReuse) {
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
    EXPECT_FALSE(cell->pointsView.lock()->isHidden());
    EXPECT_TRUE(cell->vsLabel.lock()->isHidden());
    EXPECT_FALSE(cell->restView.lock()->isHidden());
    EXPECT_TRUE(cell->rightTeamView.lock()->isHidden());
    EXPECT_FALSE(cell->calculatorImageView.lock()->isHidden());
    EXPECT_TRUE(cell->bottomBorder.lock()->isHidden());
    EXPECT_EQ(cell->containerView.lock()->layer().cornerRadius, 0) << "calendar tables use square rows";
    cell->configure(model, true);
    EXPECT_EQ(cell->containerView.lock()->layer().cornerRadius, 10);
    EXPECT_EQ(cell->logoImageView.lock()->layer().borderWidth, 1);

    auto left = cell->logoImageView.lock();
    auto right = cell->rightTeamLogoImageView.lock();
    left->image = ui::Image::named("calendar_calculator_icon");
    right->image = ui::Image::named("calendar_calculator_icon");
    ASSERT_TRUE(left->image && right->image);
    cell->prepareForReuse();
    EXPECT_FALSE(left->image);
    EXPECT_FALSE(right->image);
}

TEST_F(CalendarCellsTest, TheHeaderStripShowsItsTitleAndColourWhateverTitleHidden) {
    CalendarTeamHeaderCellViewModel model;
    model.title = "Girone A";
    model.titleHidden = true;
    model.titleBackgroundColor = ui::Color(211 / 255.0, 217 / 255.0, 230 / 255.0);
    registerCalendarTable(table);
    auto cell = std::dynamic_pointer_cast<CalendarHeaderCell>(calendarCell(table, CalendarCellType::header(model)));
    ASSERT_TRUE(cell);
    EXPECT_EQ(labelText(cell->headerTitle), "Girone A");
    EXPECT_FALSE(cell->headerTitle.lock()->isHidden());
    EXPECT_EQ(cell->innerView.lock()->backgroundColor(), model.titleBackgroundColor);
}

TEST_F(CalendarCellsTest, EveryRowKindHasItsCell) {
    registerCalendarTable(table);
    EXPECT_TRUE(std::dynamic_pointer_cast<CalendarFooterCell>(calendarCell(table, CalendarCellType::footer())));
    EXPECT_TRUE(std::dynamic_pointer_cast<CalendarNotAvailableCell>(calendarCell(table, CalendarCellType::notAvailable())));
    EXPECT_TRUE(std::dynamic_pointer_cast<CalendarEliminatedCell>(calendarCell(table, CalendarCellType::eliminated())));
    auto single = calendarCell(table, CalendarCellType::singleTeam(CalendarTeamCellViewModel()));
    EXPECT_TRUE(std::dynamic_pointer_cast<CalendarSingleTeamCell>(single));
    EXPECT_FALSE(std::dynamic_pointer_cast<CalendarDoubleTeamCell>(single));
}

} // namespace
