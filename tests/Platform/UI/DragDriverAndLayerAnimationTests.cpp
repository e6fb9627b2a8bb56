// A person's drag from one collection to another and onto a plain view with
// a drop interaction; property animations under a key on the virtual clock;
// the haptic recorder.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/DropInteraction.hpp"
#include "Platform/UI/FeedbackGenerator.hpp"
#include "Platform/UI/LayerAnimation.hpp"
#include "Platform/UI/View.hpp"
#include "support/DispatchTestMode.hpp"

namespace drovo::test {
namespace {

struct DragDriverShelf : ui::CollectionViewDataSource, ui::CollectionViewDragDelegate, ui::CollectionViewDropDelegate {
    std::string name;
    std::vector<std::string> items;
    std::vector<std::string> log;
    int numberOfItems(ui::CollectionView&, int) override { return static_cast<int>(items.size()); }
    std::shared_ptr<ui::CollectionViewCell> cellForItem(ui::CollectionView& cv, ui::IndexPath p) override {
        return cv.dequeueReusableCell("cell", p);
    }
    std::vector<ui::DragItem> itemsForBeginning(ui::CollectionView&, ui::DragSession&, ui::IndexPath p) override {
        return {ui::DragItem{ui::ItemProvider::text(items[static_cast<std::size_t>(p.item)]), {}, {}}};
    }
    void dragSessionDidEnd(ui::CollectionView&, ui::DragSession&) override { log.push_back(name + " drag ended"); }
    ui::DropProposal dropSessionDidUpdate(ui::CollectionView&, ui::DragSession&, std::optional<ui::IndexPath> to) override {
        log.push_back(name + " hover " + (to ? std::to_string(to->item) : "none"));
        if (!to) return {ui::DropOperation::forbidden, ui::DropIntent::unspecified};
        return {ui::DropOperation::move, ui::DropIntent::insertAtDestinationIndexPath};
    }
    void performDrop(ui::CollectionView&, ui::DropCoordinator& c) override {
        log.push_back(name + " drop at " + (c.destinationIndexPath ? std::to_string(c.destinationIndexPath->item) : "none") +
                      (c.items.at(0).sourceIndexPath ? " from here" : " from elsewhere"));
    }
};

struct DragDriverSlot : ui::DropInteractionDelegate {
    std::vector<std::string> log;
    ui::DropProposal sessionDidUpdate(ui::DropInteraction&, ui::DragSession&, ui::Point p) override {
        log.push_back("hover " + std::to_string(static_cast<int>(p.x)));
        return {p.x < 50 ? ui::DropOperation::copy : ui::DropOperation::forbidden, ui::DropIntent::unspecified};
    }
    void performDrop(ui::DropInteraction&, ui::DragSession&, ui::Point p) override {
        log.push_back("drop " + std::to_string(static_cast<int>(p.x)));
    }
};

class DragDriverTest : public DispatchTestMode {
protected:
    std::shared_ptr<ui::CollectionView> shelf(const std::shared_ptr<DragDriverShelf>& model) {
        auto cv =
            std::make_shared<ui::CollectionView>(ui::Rect{0, 0, 300, 100}, std::make_shared<ui::CollectionViewFlowLayout>());
        cv->registerClass<ui::CollectionViewCell>("cell");
        cv->setDataSource(model);
        cv->dragDelegate = model;
        cv->dropDelegate = model;
        cv->dragInteractionEnabled = true;
        cv->layoutIfNeeded();
        return cv;
    }
};

TEST_F(DragDriverTest, DragsAcrossCollectionsAndOntoViews) {
    auto a = std::make_shared<DragDriverShelf>();
    a->name = "a";
    a->items = {"x", "y"};
    auto b = std::make_shared<DragDriverShelf>();
    b->name = "b";
    b->items = {"z"};
    auto from = shelf(a), to = shelf(b);
    auto drag = ui::DragDriver::lift(from, {0, 1});
    ASSERT_TRUE(drag);
    EXPECT_EQ(drag->hover(to, std::nullopt).operation, ui::DropOperation::forbidden);
    EXPECT_EQ(drag->hover(to, ui::IndexPath{0, 0}).operation, ui::DropOperation::move);
    EXPECT_TRUE(drag->drop());
    EXPECT_EQ(b->log, (std::vector<std::string>{"b hover none", "b hover 0", "b drop at 0 from elsewhere"}));
    EXPECT_EQ(a->log, std::vector<std::string>{"a drag ended"}) << "the source ends its session";
    EXPECT_FALSE(drag->session()->isActive());

    // Onto a plain view: the interaction's delegate answers in the view's coordinates.
    auto slot = std::make_shared<DragDriverSlot>();
    auto target = std::make_shared<ui::View>(ui::Rect{10, 10, 100, 40});
    ui::addDropInteraction(target, std::make_shared<ui::DropInteraction>(slot));
    ASSERT_EQ(ui::dropInteractions(*target).size(), 1u);
    drag = ui::DragDriver::lift(from, {0, 0});
    ASSERT_TRUE(drag);
    EXPECT_EQ(drag->hover(target, ui::Point{70, 5}).operation, ui::DropOperation::forbidden);
    EXPECT_FALSE(drag->drop()) << "a forbidden drop performs nothing";
    drag = ui::DragDriver::lift(from, {0, 0});
    drag->hover(target, ui::Point{20, 5});
    EXPECT_TRUE(drag->drop());
    EXPECT_EQ(slot->log, (std::vector<std::string>{"hover 70", "hover 20", "drop 20"}));
    // A view without an interaction refuses.
    drag = ui::DragDriver::lift(from, {0, 0});
    EXPECT_EQ(drag->hover(std::make_shared<ui::View>(), ui::Point{1, 1}).operation, ui::DropOperation::forbidden);
    drag->cancel();
}

TEST_F(DragDriverTest, PropertyAnimationsRunOnTheVirtualClock) {
    auto view = std::make_shared<ui::View>(ui::Rect{0, 0, 10, 10});
    auto& layer = view->layer();
    ui::BasicAnimation spin;
    spin.keyPath = "transform.rotation.z";
    spin.toValue = 2 * std::numbers::pi;
    spin.duration = 1;
    spin.repeatCount = ui::BasicAnimation::repeatForever;
    spin.isRemovedOnCompletion = false;
    ui::addAnimation(layer, spin, "rotate");
    dispatch::TestMode::advance(2.5);
    ASSERT_TRUE(ui::presentationValue(layer, "transform.rotation.z"));
    EXPECT_NEAR(*ui::presentationValue(layer, "transform.rotation.z"), std::numbers::pi, 1e-9);
    EXPECT_FALSE(ui::presentationValue(layer, "opacity"));
    layer.removeAllAnimations();
    EXPECT_TRUE(ui::propertyAnimationKeys(layer).empty());

    ui::BasicAnimation once;
    once.keyPath = "opacity";
    once.fromValue = 0;
    once.toValue = 1;
    once.duration = 0.4;
    ui::addAnimation(layer, once, "fade");
    dispatch::TestMode::advance(0.2);
    EXPECT_NEAR(*ui::presentationValue(layer, "opacity"), 0.5, 1e-9);
    dispatch::TestMode::advance(0.2);
    EXPECT_FALSE(ui::animationForKey(layer, "fade")) << "removed when it ends";
    // Kept on completion: rests at its end value.
    once.isRemovedOnCompletion = false;
    ui::addAnimation(layer, once, "fade");
    dispatch::TestMode::advance(1);
    EXPECT_NEAR(*ui::presentationValue(layer, "opacity"), 1, 1e-9);
}

TEST_F(DragDriverTest, ImpactsAreRecorded) {
    ui::ImpactFeedbackGenerator::resetRecordedImpacts();
    ui::ImpactFeedbackGenerator light(ui::ImpactFeedbackStyle::light), heavy(ui::ImpactFeedbackStyle::heavy);
    light.impactOccurred();
    heavy.impactOccurred();
    EXPECT_EQ(ui::ImpactFeedbackGenerator::recordedImpacts(), 2);
    ui::ImpactFeedbackGenerator::resetRecordedImpacts();
    EXPECT_EQ(ui::ImpactFeedbackGenerator::recordedImpacts(), 0);
}

} // namespace
} // namespace drovo::test
