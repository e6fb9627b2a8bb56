// Collections laid out from a provider of sections (absolute and estimated
// heights, negative insets, boundary headers, nested groups with insets,
// edge and flexible spacing, pinned items, decorations, visible-item
// handlers; a section without a layout takes no place), and the connected
// scenes behind the key window.
#include <gtest/gtest.h>

#include "Platform/UI/Application.hpp"
#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/CollectionViewCompositionalLayout.hpp"
#include "Platform/UI/Scene.hpp"
#include "Platform/UI/Window.hpp"

namespace ui {
namespace {

// The length of the vector is the number of sections and each entry the number of items in that
// section, so {1, 1, 3, 2} means four sections, the third with three items.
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
        // The kind is passed through but the reuse identifier is fixed, so a test has to register
        // each kind it uses under "header".
        return cv.dequeueReusableSupplementaryView(kind, "header", p);
    }

private:
    std::vector<int> counts_;
};

// Group and item share one size and the group holds a single item, so each item of the section
// becomes a row of its own across the full width.
LayoutSection compositionalFullWidth(LayoutDimension height) {
    const LayoutSize size{LayoutDimension::fractionalWidth(1), height};
    LayoutSection section;
    section.group = LayoutGroup::vertical(size, {LayoutItem{size}});
    return section;
}

TEST(CompositionalLayout, SectionsStackWithTheirInsetsHeadersAndNoneTakingNoPlace) {
    auto layout = std::make_shared<CollectionViewCompositionalLayout>(
        [](int section, const LayoutEnvironment& env) -> std::optional<LayoutSection> {
            EXPECT_DOUBLE_EQ(env.containerSize.width, 300);
            switch (section) {
            case 0: return compositionalFullWidth(LayoutDimension::absolute(220));
            case 1: {
                auto s = compositionalFullWidth(LayoutDimension::estimated(128));
                // The insets run top, leading, bottom, trailing. The section above ends at 220, so
                // a top of -20 puts the item at 200, and 10 on either side narrows it from 300 to
                // 280. Its 128 points end at 328, where the next visible section begins.
                s.contentInsets = {-20, 10, 0, 10};
                return s;
            }
            // The data source still reports three items for this section; without a layout they
            // get no attributes and the following section starts at 328 as if this one were
            // absent.
            case 2: return std::nullopt;
            default: {
                auto s = compositionalFullWidth(LayoutDimension::absolute(50));
                // From 328 the header takes 30, so the rows stand at 358 and, after 50 points and
                // the gap of 5, at 413. The content therefore ends at 463.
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
    // A second preparation on top of the one made by the layout pass has to start afresh: were the
    // sections added to those already placed, the content would be taller than 463.
    layout->prepare();
    // value() throws for an item without attributes, so the section that has none is checked
    // through the layout directly.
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

// A pitch-like section: a fixed group with insets holding a group of definite
// height whose lines share the room left between them (flexible spacing),
// slots moved by their edge spacing, a picture pinned over the group and a
// band hung above the next section without taking room; a background
// decoration behind a section and a handler that restyles visible items.
TEST(CompositionalLayout, InsetsEdgeSpacingFlexibleRoomPinnedItemsDecorationsAndVisibleItems) {
    const LayoutItem player{{LayoutDimension::fractionalWidth(1), LayoutDimension::absolute(20)}};
    // A slot is half a line wide and may be pushed by its edge spacing, given as leading, top,
    // trailing, bottom.
    auto slot = [&](LayoutEdgeSpacing spacing) {
        auto g = LayoutGroup::horizontal({LayoutDimension::fractionalWidth(0.5), LayoutDimension::absolute(20)}, {player});
        g.edgeSpacing = spacing;
        return g;
    };
    auto line = [&](std::vector<LayoutGroup> slots) {
        return LayoutGroup::horizontalGroups({LayoutDimension::fractionalWidth(1), LayoutDimension::absolute(20)},
                                             std::move(slots));
    };
    auto lines = LayoutGroup::verticalGroups({LayoutDimension::fractionalWidth(1), LayoutDimension::fractionalHeight(1)},
                                             {line({slot({}), slot({})}), line({slot({10, 5, 0, 0}), slot({})})});
    // With flexible spacing the 10 is a minimum, not the distance itself: the lines are spread
    // until they fill the height of their group.
    lines.interItemSpacing = 10;
    lines.flexibleSpacing = true;
    auto pitch = LayoutGroup::horizontalGroups({LayoutDimension::absolute(300), LayoutDimension::absolute(200)}, {lines});
    // The insets leave 260 x 100 of the 300 x 200 group, starting at (20, 40). The section's top
    // inset of -10 lifts that to y 30, where the first line is expected.
    pitch.contentInsets = {40, 20, 60, 20};
    auto layout = std::make_shared<CollectionViewCompositionalLayout>(
        [&](int section, const LayoutEnvironment&) -> std::optional<LayoutSection> {
            LayoutSection s;
            if (section == 0) {
                s.group = pitch;
                LayoutBoundarySupplementaryItem picture{{LayoutDimension::absolute(300), LayoutDimension::absolute(200)},
                                                        "picture",
                                                        LayoutBoundarySupplementaryItem::Alignment::all};
                picture.zIndex = -1;
                s.boundarySupplementaryItems.push_back(picture);
                // The group begins at -10, so its 200 points end at 190 and the section takes 190
                // points of the content. The next section is measured from there.
                s.contentInsets = {-10, 0, 0, 0};
                s.decorationItems.push_back({"background", -5});
                return s;
            }
            const LayoutSize row{LayoutDimension::fractionalWidth(1), LayoutDimension::absolute(30)};
            s.group = LayoutGroup::vertical(row, {LayoutItem{row}});
            // The offset of -15 lifts the band from the section's start at 190 to 175, and the
            // last argument keeps it from taking room. The first row thus stands at 190 + 25 =
            // 215, not 40 points lower.
            LayoutBoundarySupplementaryItem band{{LayoutDimension::fractionalWidth(1), LayoutDimension::absolute(40)},
                                                 "head",
                                                 LayoutBoundarySupplementaryItem::Alignment::top,
                                                 Point{0, -15},
                                                 false};
            s.boundarySupplementaryItems.push_back(band);
            s.contentInsets = {25, 0, 0, 0};
            // The handler gets pointers to the attributes, so what it writes is what the layout
            // later reports. An empty list has no front, hence the check.
            s.visibleItemsInvalidationHandler.body = [](std::vector<CollectionViewLayoutAttributes*>& items, Point,
                                                        const LayoutEnvironment&) {
                if (!items.empty()) items.front()->zIndex = -2;
            };
            return s;
        });
    // Decorations are registered with the layout, unlike cells and supplementary views, because
    // the data source is not asked for them.
    layout->registerDecorationClass<CollectionReusableView>("background");
    auto collection = std::make_shared<CollectionView>(Rect{0, 0, 300, 600}, layout);
    collection->registerClass<CollectionViewCell>("cell");
    collection->registerSupplementaryClass<CollectionReusableView>("picture", "header");
    collection->registerSupplementaryClass<CollectionReusableView>("head", "header");
    auto source = std::make_shared<CompositionalCounts>(std::vector<int>{4, 2});
    collection->setDataSource(source);
    collection->layoutIfNeeded();
    auto frame = [&](IndexPath p) { return layout->layoutAttributesForItem(p).value().frame; };
    // Inner height 100: two lines of 20 leave 60 between them (at least the 10 asked).
    EXPECT_EQ(frame({0, 0}), (Rect{20, 30, 130, 20}));
    // Each slot is half of the inner 260, so the second starts at 20 + 130 = 150. The second line
    // lies at 30 + 20 + 60 = 110; its first slot moves by 10 and 5 to (30, 115), and the slot
    // beside it starts at 30 + 130 = 160.
    EXPECT_EQ(frame({0, 1}), (Rect{150, 30, 130, 20}));
    EXPECT_EQ(frame({0, 2}), (Rect{30, 115, 130, 20})) << "moved by its leading and top spacing";
    EXPECT_EQ(frame({0, 3}), (Rect{160, 110, 130, 20})) << "and so is the slot after it";
    auto picture = layout->layoutAttributesForSupplementaryView("picture", {0, 0});
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->frame, (Rect{0, -10, 300, 200}));
    EXPECT_EQ(picture->zIndex, -1);
    auto band = layout->layoutAttributesForSupplementaryView("head", {1, 0});
    ASSERT_TRUE(band);
    EXPECT_EQ(band->frame, (Rect{0, 175, 300, 40})) << "15 over the section, taking no room";
    EXPECT_EQ(frame({1, 0}), (Rect{0, 215, 300, 30}));
    EXPECT_EQ(layout->layoutAttributesForItem({1, 0})->zIndex, -2);
    EXPECT_EQ(layout->layoutAttributesForItem({1, 1})->zIndex, 0);
    EXPECT_EQ(collection->visibleDecorationViews().size(), 1u);
    // Without this flag the loop would pass silently if the layout returned no decoration at all.
    bool found = false;
    for (const auto& a : layout->layoutAttributesForElements({0, 0, 300, 600}))
        if (a.category == CollectionElementCategory::decorationView) {
            found = true;
            EXPECT_EQ(a.frame, (Rect{0, 0, 300, 190})) << "behind the whole section";
            EXPECT_EQ(a.zIndex, -5);
        }
    EXPECT_TRUE(found);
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
    // The scene may hold windows besides this one, so the test looks for it among them instead of
    // comparing the whole list.
    EXPECT_NE(std::find(windows.begin(), windows.end(), window), windows.end());
    auto other = std::make_shared<WindowScene>();
    other->activationState = SceneActivationState::background;
    other->addWindow(window);
    setConnectedScenes({other});
    EXPECT_EQ(connectedScenes().front(), other);
    EXPECT_EQ(other->windows(), std::vector<std::shared_ptr<Window>>{window});
    // An empty list brings back the default scene instead of leaving none, which also puts the
    // shared state back as it was before this test.
    setConnectedScenes({});
    EXPECT_EQ(connectedScenes().front(), defaultWindowScene());
}

} // namespace
} // namespace ui
