// The carousel: titles sharing the bar, pages from the data source, a swipe
// moving the selected title, a tap on a title scrolling the pages, and the
// marker's fade.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/Scenes/Shared/Views/CarouselSwitchCell.hpp"
#include "Core/Scenes/Shared/Views/CarouselView.hpp"
#include "Core/Scenes/Shared/Views/CarouselViewDataSource.hpp"
#include "Core/ViewControllers/Base/CarouselPage.hpp"
#include "Core/ViewControllers/UIKitResources.hpp"
#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/Window.hpp"
#include "support/DispatchTestMode.hpp"

namespace drovo::test {
namespace {

// Serves the carousel from a plain list, one element per title. The fixture holds the owning
// pointer in source, because the carousel does not keep its data source alive, as the last test
// shows.
class CarouselViewTestSource : public CarouselViewDataSource {
public:
    explicit CarouselViewTestSource(std::vector<std::string> titles) : titles(std::move(titles)) {}
    int carouselControllerNumberOfElements(CarouselView&) override { return static_cast<int>(titles.size()); }
    std::string carouselControllerTitleForPage(CarouselView&, ui::IndexPath indexPath) override {
        return titles[static_cast<std::size_t>(indexPath.row())];
    }
    // Dequeues under the identifier "page", which SetUp must have registered for CarouselPage. The
    // accessibility identifier is written on each call, since a reused page could still carry that
    // of another row. A null page is passed on as it is.
    std::shared_ptr<CarouselPage> carouselControllerPage(CarouselView& carousel, ui::IndexPath indexPath) override {
        auto page = carousel.dataCollectionView()->dequeue<CarouselPage>("page", indexPath);
        if (page) page->accessibilityIdentifier = "page" + std::to_string(indexPath.row());
        return page;
    }
    std::vector<std::string> titles;
};

class CarouselViewTest : public ::testing::Test {
protected:
    // Test mode comes first so that work queued from here on runs on the test's clock. The
    // resources and the carousel's layout are registered before the carousel is built, and the
    // page class before a data source can ask for a page.
    void SetUp() override {
        dispatch::TestMode::enable();
        registerUIKitResources();
        CarouselView::registerLayout();
        window = std::make_shared<ui::Window>();
        window->makeKeyAndVisible();
        carousel = std::make_shared<CarouselView>(ui::Rect{0, 0, 390, 500});
        window->addSubview(carousel);
        carousel->dataCollectionView()->registerClass<CarouselPage>("page");
    }
    // The views go before the queue is drained, so leftover work runs with the fixture's
    // references already gone. Test mode is left last, because runUntilIdle belongs to it.
    void TearDown() override {
        carousel.reset();
        window.reset();
        dispatch::TestMode::runUntilIdle();
        dispatch::TestMode::disable();
    }
    // Can be called again within a test to swap the titles. The layout pass makes frames and cells
    // readable straight after the call.
    void use(std::vector<std::string> titles) {
        source = std::make_shared<CarouselViewTestSource>(std::move(titles));
        carousel->setDataSource(source);
        carousel->layoutIfNeeded();
    }
    // Null when the bar has no cell at that index or the cell is of another class, so tests assert
    // on it before reading through it.
    std::shared_ptr<CarouselSwitchCell> title(int index) {
        return std::dynamic_pointer_cast<CarouselSwitchCell>(carousel->switchCollectionView()->cellForItem({0, index}));
    }
    // A missing cell, a released label and a label without text all read as an empty string, so a
    // failed lookup shows up as a text mismatch and not as a crash.
    static std::string text(const std::shared_ptr<CarouselSwitchCell>& cell) {
        auto label = cell ? cell->titleLabel.lock() : nullptr;
        return label && label->text() ? *label->text() : "";
    }
    // Returns -1 when there is no marker. That lies outside the range of an alpha, so a missing
    // marker cannot pass for a faded one at 0.
    static double markerAlpha(const std::shared_ptr<CarouselSwitchCell>& cell) {
        auto marker = cell ? cell->activeView.lock() : nullptr;
        return marker ? marker->alpha() : -1;
    }
    // The drag takes the offset to reach, not a distance: page 1 is x = 390 and page 0 is x = 0,
    // wherever the pages stand. Advancing the clock lets the movement finish before the test reads
    // anything.
    void swipeTo(int page) {
        auto pages = carousel->dataCollectionView();
        pages->drag({pages->frame().size.width * page, 0});
        dispatch::TestMode::advance(1);
    }

    std::shared_ptr<ui::Window> window;
    std::shared_ptr<CarouselView> carousel;
    std::shared_ptr<CarouselViewTestSource> source;
};

TEST_F(CarouselViewTest, TitlesShareTheBarUpToThreeAndShowInUpperCase) {
    use({"Ultima", "gioca"});
    // The three areas fill the height of 500 without a gap: 33 for the titles, 1 for the border
    // and 466 for the pages.
    EXPECT_EQ(carousel->switchCollectionView()->frame(), (ui::Rect{0, 0, 390, 33}));
    EXPECT_EQ(carousel->borderView()->frame(), (ui::Rect{0, 33, 390, 1}));
    EXPECT_EQ(carousel->dataCollectionView()->frame(), (ui::Rect{0, 34, 390, 466}));
    ASSERT_TRUE(title(1));
    EXPECT_DOUBLE_EQ(title(1)->frame().size.width, 195);
    EXPECT_EQ(text(title(0)), "ULTIMA");
    EXPECT_EQ(text(title(1)), "GIOCA");
    // The data source's first title is selected at once.
    EXPECT_TRUE(title(0)->isSelected());
    EXPECT_EQ(markerAlpha(title(0)), 1);
    EXPECT_EQ(markerAlpha(title(1)), 0);
    auto page = carousel->dataCollectionView()->cellForItem({0, 0});
    ASSERT_TRUE(page);
    EXPECT_EQ(page->accessibilityIdentifier, "page0");
    EXPECT_EQ(page->frame().size, (ui::Size{390, 466}));

    // Four titles do not get a quarter each: the width stops shrinking at a third of the bar, 390
    // / 3 = 130, and the fourth title starts beyond the right edge.
    use({"a", "b", "c", "d"});
    ASSERT_TRUE(title(0));
    EXPECT_DOUBLE_EQ(title(0)->frame().size.width, 130);
}

TEST_F(CarouselViewTest, ASwipeMovesTheSelectedTitleAndATapScrollsThePages) {
    use({"a", "b", "c"});
    swipeTo(1);
    EXPECT_EQ(carousel->currentIndex(), 1);
    EXPECT_TRUE(title(1)->isSelected());
    EXPECT_FALSE(title(0)->isSelected());
    EXPECT_EQ(markerAlpha(title(1)), 1);
    EXPECT_EQ(markerAlpha(title(0)), 0);

    // A tap on a title shows its page; the index follows the next drag.
    ASSERT_TRUE(carousel->switchCollectionView()->tapItem({0, 2}));
    dispatch::TestMode::advance(1);
    // Page 2 starts at 2 * 390 = 780.
    EXPECT_DOUBLE_EQ(carousel->dataCollectionView()->contentOffset().x, 780);
    // The tap has moved the pages but not the index, which still holds the page of the last swipe.
    EXPECT_EQ(carousel->currentIndex(), 1);
    swipeTo(0);
    EXPECT_EQ(carousel->currentIndex(), 0);
    EXPECT_TRUE(title(0)->isSelected());
}

TEST_F(CarouselViewTest, WithoutADataSourceBothAreasAreEmpty) {
    EXPECT_EQ(carousel->switchCollectionView()->numberOfItems(0), 0);
    EXPECT_EQ(carousel->dataCollectionView()->numberOfItems(0), 0);
    {
        // The block holds the only strong reference to this source, so it is destroyed at the
        // closing brace while still set on the carousel.
        auto gone = std::make_shared<CarouselViewTestSource>(std::vector<std::string>{"a"});
        carousel->setDataSource(gone);
        EXPECT_EQ(carousel->dataCollectionView()->numberOfItems(0), 1);
    }
    // Makes the pages ask for their count again now that the source is gone. The answer falls from
    // 1 to 0, which it could not do if the carousel owned the source.
    carousel->dataCollectionView()->reloadData();
    EXPECT_EQ(carousel->dataCollectionView()->numberOfItems(0), 0);
    carousel->setSwitchBackgroundColor(ui::Color(1, 0, 0));
    EXPECT_EQ(carousel->switchCollectionView()->backgroundColor(), ui::Color(1, 0, 0));
}

} // namespace
} // namespace drovo::test
