// The terms screen's bar as a person meets it: presented, it closes from the
// close item on the right; pushed, it has no close item (the back arrow goes back).
#include <gtest/gtest.h>

#include "CommunicationsTestSupport.hpp"
#include "Core/Scenes/OnBoarding/ConditionsController.hpp"
#include "Platform/UI/BarButtonItem.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/NavigationItem.hpp"

namespace drovo::test {
namespace {

class TermsBarTest : public CommunicationsTest {};

TEST_F(TermsBarTest, APresentedTermsScreenClosesFromTheRight) {
    auto terms = std::make_shared<ConditionsController>(true);
    auto stack = std::make_shared<ui::NavigationController>(terms);
    navigation->present(stack, false);
    settle();
    const auto& right = terms->navigationItem().rightBarButtonItems;
    ASSERT_EQ(right.size(), 1u);
    EXPECT_EQ(right[0]->accessibilityIdentifier, "Conditions.close");
    for (const auto& item : terms->navigationItem().leftBarButtonItems)
        EXPECT_NE(item->accessibilityIdentifier, "Conditions.close") << "not on the left";
    ASSERT_TRUE(right[0]->tap());
    settle();
    EXPECT_FALSE(navigation->presentedViewController());
}

TEST_F(TermsBarTest, APushedTermsScreenHasNoCloseItem) {
    auto terms = std::make_shared<ConditionsController>(false);
    navigation->pushViewController(terms, false);
    settle();
    EXPECT_TRUE(terms->navigationItem().rightBarButtonItems.empty());
    for (const auto& item : terms->navigationItem().leftBarButtonItems)
        EXPECT_NE(item->accessibilityIdentifier, "Conditions.close");
}

} // namespace
} // namespace drovo::test
