// A fitting size measured on another thread (a row measured ahead of being
// shown) while the main thread measures its own: each thread's views and kept
// solves are its own, so neither sees the other's (run under ThreadSanitizer).
#include <gtest/gtest.h>

#include <thread>

#include "Platform/UI/Label.hpp"
#include "Platform/UI/View.hpp"

namespace {

// A card of a title over a line of text, 16 points in and 12 above and below: its height follows the title.
std::shared_ptr<ui::View> card(const std::string& title) {
    auto view = std::make_shared<ui::View>();
    auto top = std::make_shared<ui::Label>();
    top->setText(title);
    auto line = std::make_shared<ui::View>();
    top->translatesAutoresizingMaskIntoConstraints = false;
    line->translatesAutoresizingMaskIntoConstraints = false;
    view->addSubview(top);
    view->addSubview(line);
    ui::LayoutConstraint::activate(
        {top->topAnchor().constraintEqualTo(view->topAnchor(), 12),
         top->leadingAnchor().constraintEqualTo(view->leadingAnchor(), 16),
         top->trailingAnchor().constraintEqualTo(view->trailingAnchor(), -16),
         line->topAnchor().constraintEqualTo(top->bottomAnchor(), 6),
         line->leadingAnchor().constraintEqualTo(top->leadingAnchor()), line->widthAnchor().constraintEqualToConstant(40),
         line->heightAnchor().constraintEqualToConstant(2), line->bottomAnchor().constraintEqualTo(view->bottomAnchor(), -12)});
    return view;
}

// Each thread measures its own cards again and again (the kept solves answering the repeats) and gets what a
// card measured alone gets.
TEST(FittingThreads, EachThreadMeasuresItsOwnViewsAlongsideTheOther) {
    const auto expected = [](const std::string& title) {
        return card(title)->systemLayoutSizeFitting({320, 0}, ui::LayoutPriority::required, ui::LayoutPriority::fittingSizeLevel);
    };
    const ui::Size mainAlone = expected("Classifica"), otherAlone = expected("Giornata in corso");
    ASSERT_GT(mainAlone.height, 12 + 6 + 2 + 12) << "the title takes part";
    auto measure = [](const std::string& title, ui::Size* last, int* wrong, ui::Size want) {
        for (int round = 0; round < 40; ++round) {
            auto view = card(title);
            for (int again = 0; again < 3; ++again) {
                *last =
                    view->systemLayoutSizeFitting({320, 0}, ui::LayoutPriority::required, ui::LayoutPriority::fittingSizeLevel);
                if (*last != want) ++*wrong;
            }
        }
    };
    ui::Size mainLast, otherLast;
    int mainWrong = 0, otherWrong = 0;
    std::thread other(measure, "Giornata in corso", &otherLast, &otherWrong, otherAlone);
    measure("Classifica", &mainLast, &mainWrong, mainAlone);
    other.join();
    EXPECT_EQ(mainWrong, 0) << mainLast.width << " x " << mainLast.height;
    EXPECT_EQ(otherWrong, 0) << otherLast.width << " x " << otherLast.height;
    EXPECT_EQ(otherLast.width, 320);
}

} // namespace
