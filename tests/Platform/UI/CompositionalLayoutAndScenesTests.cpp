// Collections laid out from a provider of sections (absolute and estimated
// heights, negative insets, boundary headers; a section without a layout
// takes no place), and the connected scenes behind the key window.
#include <gtest/gtest.h>

#include "Platform/UI/Application.hpp"
#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/CollectionViewCompositionalLayout.hpp"
#include "Platform/UI/Scene.hpp"
#include "Platform/UI/Window.hpp"

namespace ui {
namespace {

class CompositionalCounts : public CollectionViewDataSource {
public:
    explicit CompositionalCounts(std::vector<int> counts) : counts_(std::move(counts)) {}
    int numberOfSections(CollectionView&) override { return static_cast<int>(counts_.size()); }
    int numberOfItems(CollectionView&, int section) override { return counts_[static_cast<std::size_t>(section)]; }
    std::shared_ptr<CollectionViewCell> cellForItem(CollectionView& cv, IndexPath p) override {
        return cv.dequeueReusableCell("cell", p);
    }
    std::shared_ptr<CollectionReusableView> viewForSupplementaryElement(CollectionView& cv, const std::string& kind,
                                                                        IndexPath p) override {
        return cv.dequeueReusableSupplementaryView(kind, "header", p);
    }

private:
    std::vector<int> counts_;
};

LayoutSection compositionalFullWidth(LayoutDimension height) {
    const LayoutSize size{LayoutDimension::fractionalWidth(1), height};
    LayoutSection section;
    section.group = LayoutGroup::vertical(size, {LayoutItem{size}});
    return section;
}

TEST(CompositionalLayout, SectionsStackWithTheirInsetsHeadersAndNoneTakingNoPlace) {
    auto layout = std::make_shared<CollectionViewCompositionalLayout>([](int section, const LayoutEnvironment& env)
                                                                          -> std::optional<LayoutSection> {
        EXPECT_DOUBLE_EQ(env.containerSize.width, 300);
        switch (section) {
        case 0: return compositionalFullWidth(LayoutDimension::absolute(220));
        case 1: {
            auto s = compositionalFullWidth(LayoutDimension::estimated(128));
            s.contentInsets = {-20, 10, 0, 10};
            return s;
        }
        case 2: return std::nullopt;
        default: {
            auto s = compositionalFullWidth(LayoutDimension::absolute(50));
            s.boundarySupplementaryItems.push_back(
                {{LayoutDimension::fractionalWidth(1), LayoutDimension::absolute(30)}, "head"});
            s.interGroupSpacing = 5;
            return s;
        }
        }
    });
    auto collection = std::make_shared<CollectionView>(Rect{0, 0, 300, 1000}, layout);
    collection->registerClass<CollectionViewCell>("cell");
    collection->registerSupplementaryClass<CollectionReusableView>("head", "header");
    auto source = std::make_shared<CompositionalCounts>(std::vector<int>{1, 1, 3, 2});
    collection->setDataSource(source);
    collection->layoutIfNeeded();
    layout->prepare();
    auto frame = [&](IndexPath p) { return layout->layoutAttributesForItem(p).value().frame; };
    EXPECT_EQ(frame({0, 0}), (Rect{0, 0, 300, 220}));
    EXPECT_EQ(frame({1, 0}), (Rect{10, 200, 280, 128})) << "risen 20 points into the section above";
    EXPECT_FALSE(layout->layoutAttributesForItem({2, 0})) << "no layout, nothing shown";
    auto header = layout->layoutAttributesForSupplementaryView("head", {3, 0});
    ASSERT_TRUE(header);
    EXPECT_EQ(header->frame, (Rect{0, 328, 300, 30}));
    EXPECT_EQ(frame({3, 0}), (Rect{0, 358, 300, 50}));
    EXPECT_EQ(frame({3, 1}), (Rect{0, 413, 300, 50}));
    EXPECT_EQ(layout->collectionViewContentSize(), (Size{300, 463}));
    EXPECT_TRUE(collection->cellForItem({1, 0}));
    EXPECT_TRUE(collection->supplementaryView("head", {3, 0}));
}

TEST(Scenes, TheDefaultSceneHoldsEveryWindowAndTestsConnectOthers) {
    auto window = std::make_shared<Window>();
    window->makeKeyAndVisible();
    auto scenes = connectedScenes();
    ASSERT_EQ(scenes.size(), 1u);
    auto scene = std::dynamic_pointer_cast<WindowScene>(scenes.front());
    ASSERT_TRUE(scene);
    EXPECT_EQ(scene->activationState, SceneActivationState::foregroundActive);
    const auto windows = scene->windows();
    EXPECT_NE(std::find(windows.begin(), windows.end(), window), windows.end());
    auto other = std::make_shared<WindowScene>();
    other->activationState = SceneActivationState::background;
    other->addWindow(window);
    setConnectedScenes({other});
    EXPECT_EQ(connectedScenes().front(), other);
    EXPECT_EQ(other->windows(), std::vector<std::shared_ptr<Window>>{window});
    setConnectedScenes({});
    EXPECT_EQ(connectedScenes().front(), defaultWindowScene());
}

} // namespace
} // namespace ui
