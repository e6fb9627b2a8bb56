// The application's search controller: its styled bar and field, the
// placeholder that turns back to white at 70 % when the platform greys it,
// and the plain form with the platform's look.
#include <gmock/gmock.h>

#include "Core/View/Components/Style/LatoFont.hpp"
#include "Core/ViewControllers/MainSearchController.hpp"
#include "Core/ViewControllers/ShellScreenTest.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/TextField.hpp"

namespace drovo {
namespace {

using MainSearch = test::ShellScreenTest;

TEST_F(MainSearch, TheBarIsOpaqueAndWhiteTintedWithABlueFieldOfWhiteText) {
    auto search = MainSearchController::make(nullptr);
    auto& bar = search->searchBar();
    EXPECT_FALSE(bar->isTranslucent);
    EXPECT_EQ(bar->tintColor(), ui::Color::white());
    EXPECT_EQ(bar->barTintColor, ui::Color::white());
    ASSERT_TRUE(bar->image(ui::SearchBarIcon::search, ui::controlStateNormal));
    EXPECT_EQ(bar->image(ui::SearchBarIcon::search, ui::controlStateNormal)->name(), "search.icon");
    // The controller refers to the field weakly, so it has to be locked before use; it must be the
    // very field of the bar, not a second one.
    auto field = search->searchBarTextField.lock();
    ASSERT_EQ(field, bar->searchTextField());
    EXPECT_EQ(field->textColor, ui::Color::white());
    EXPECT_EQ(field->backgroundColor(), ui::Color(20 / 255.0, 82 / 255.0, 204 / 255.0));
    EXPECT_EQ(field->font, latoFont(LatoFace::medium, 17));
    auto placeholder = search->searchBarPlaceholderLabel.lock();
    ASSERT_TRUE(placeholder);
    EXPECT_EQ(placeholder->font, latoFont(LatoFace::medium, 17));
    // White level 1 at an alpha of 0.7.
    EXPECT_EQ(placeholder->textColor, ui::Color::grey(1, 0.7));
}

TEST_F(MainSearch, APlaceholderGreyedByThePlatformTurnsWhiteAtSeventyPercentOnTheNextTurn) {
    auto search = MainSearchController::make(nullptr);
    search->searchBar()->setPlaceholder("Cerca giocatore");
    auto placeholder = search->searchBarPlaceholderLabel.lock();
    search->setActive(true); // the platform redraws it grey
    // Still grey right after the change: the controller does not correct the colour within the
    // same call but leaves that to the queue, which the next line runs.
    EXPECT_EQ(placeholder->textColor, ui::Color::systemGray());
    dispatch::TestMode::runUntilIdle();
    EXPECT_EQ(placeholder->textColor, ui::Color::grey(1, 0.7));
    EXPECT_EQ(placeholder->text(), "Cerca giocatore");

    // Another colour is left as it is.
    search->searchBarTextField.lock()->setPlaceholderTextColor(ui::Color::red());
    // The queue is run again so that a late correction would show. Only the platform's grey is
    // answered, so red survives.
    dispatch::TestMode::runUntilIdle();
    EXPECT_EQ(placeholder->textColor, ui::Color::red());
}

TEST_F(MainSearch, ThePlainFormKeepsThePlatformsLookAndTheControllerLogsItsEnd) {
    auto plain = MainSearchController::makePlain();
    EXPECT_TRUE(plain->searchBar()->isTranslucent);
    EXPECT_FALSE(plain->searchBar()->image(ui::SearchBarIcon::search, ui::controlStateNormal));
    // The plain form never fills in the reference to the field, so code that uses it must expect
    // null.
    EXPECT_TRUE(plain->searchBarTextField.expired());

    auto styled = MainSearchController::make(nullptr);
    std::weak_ptr<MainSearchController> weak = styled;
    // This strong reference keeps the field alive after the controller, so there is still
    // something to recolour below.
    auto field = styled->searchBar()->searchTextField();
    styled.reset();
    // The controller must go with its last outside reference; an observer that held it strongly
    // would keep it alive.
    ASSERT_TRUE(weak.expired());
    // The same grey that is corrected in the test above now stays, which shows that nothing reacts
    // to it any more.
    field->setPlaceholderTextColor(ui::Color::systemGray()); // no observer left
    dispatch::TestMode::runUntilIdle();
    EXPECT_EQ(field->placeholderLabel()->textColor, ui::Color::systemGray());
    EXPECT_TRUE(logged("[MainSearchController] Deallocated"));
}

} // namespace
} // namespace drovo
