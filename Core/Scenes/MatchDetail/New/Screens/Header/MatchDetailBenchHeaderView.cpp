/*
 * Shows the bench label and share button and turns a tap into a share action for the tab. Taps
 * travel in two stages: the recognizer feeds the view's own relay for the view's whole life, and
 * configure subscribes the model's relay to it through the dispose bag. Reuse therefore only drops
 * the subscription and leaves the gesture in place. The nib builder creates the subviews,
 * constraints and outlets on which the other methods rely.
 */
#include "Core/Scenes/MatchDetail/New/Screens/Header/MatchDetailBenchHeaderView.hpp"

#include "Core/Scenes/MatchDetail/New/Screens/Header/MatchDetailBenchHeaderViewModel.hpp"
#include "Core/View/Layout.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/StackView.hpp"

namespace drovo {

MatchDetailBenchHeaderView::MatchDetailBenchHeaderView(ui::FromNib nib, ui::Rect frame)
    : ui::CollectionReusableView(nib, frame),
      shareTapRecognizer(std::make_shared<ui::TapGestureRecognizer>()),
      disposeBag_(std::make_unique<rx::DisposeBag>()) {
    // The handler captures the relay rather than the view, so the recognizer, which the view owns,
    // does not keep the view alive in a cycle.
    auto taps = shareTaps_;
    shareTapRecognizer->addTarget([taps](ui::GestureRecognizer&) { taps.accept(rx::Void{}); });
}

// Defined here, where rx::DisposeBag is complete: the header only declares it, and a unique_ptr
// needs the full type to delete it.
MatchDetailBenchHeaderView::~MatchDetailBenchHeaderView() = default;

void MatchDetailBenchHeaderView::awakeFromNib() {
    ui::CollectionReusableView::awakeFromNib();
    // Attached once per view and not in configure, so repeated reuse does not add the gesture
    // again. The outlet has to be set by now; without it no tap is recognized.
    if (auto share = shareButtonView.lock()) share->addGestureRecognizer(shareTapRecognizer);
}

// Expects a fresh bag, so prepareForReuse comes between two calls: the subscription is added to
// the bag, not exchanged, and two live ones would send two actions for one tap.
void MatchDetailBenchHeaderView::configure(const MatchDetailBenchHeaderViewModel& model) {
    if (auto label = benchLabelContainer.lock()) label->setHidden(model.isBenchLabelHidden);
    if (auto share = shareButtonView.lock()) share->setHidden(model.isShareButtonHidden);
    if (auto buttons = buttonsContainer.lock()) buttons->setHidden(model.isButtonsContainerHidden);
    if (auto top = topSpaceConstraint.lock()) top->setConstant(model.topSpace);
    // Copied with the relay, so the subscription does not refer to the model after this call
    // returns.
    const bool isField = model.isField;
    auto relay = model.actionRelay;
    disposeBag_->insert(shareTaps_.asObservable().subscribe(
        [relay, isField](const rx::Void&) { relay.accept(MatchDetailSharedActions::shareTapped(isField)); }));
}

void MatchDetailBenchHeaderView::prepareForReuse() {
    ui::CollectionReusableView::prepareForReuse();
    // Destroying the old bag ends its subscriptions. Taps before the next configure reach no
    // subscriber and are not replayed later.
    disposeBag_ = std::make_unique<rx::DisposeBag>();
}

void MatchDetailBenchHeaderView::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNib(typeName, [](ui::NibOwner) -> std::shared_ptr<ui::View> {
        const std::string name = typeName;
        // The height of 90 is the default top space 50, the label's 32 and 8 below it.
        auto view = std::make_shared<MatchDetailBenchHeaderView>(ui::fromNib, ui::Rect{0, 0, 320, 90});
        auto labelBox = std::make_shared<ui::View>(ui::fromNib, ui::Rect{16, 50, 120, 32});
        labelBox->accessibilityIdentifier = name + ".benchLabel";
        labelBox->translatesAutoresizingMaskIntoConstraints = false;
        auto label = std::make_shared<ui::Label>(ui::fromNib, ui::Rect{0, 6, 120, 20});
        label->setText("PANCHINA");
        labelBox->addSubview(label);
        auto share = std::make_shared<ui::View>(ui::fromNib, ui::Rect{0, 0, 32, 32});
        share->accessibilityIdentifier = name + ".share";
        auto buttons = layout::row(0, {share});
        // Starting frame at the trailing edge: 320 - 16 - 32 = 272.
        buttons->setFrame({272, 50, 32, 32});
        buttons->accessibilityIdentifier = name + ".buttons";
        buttons->translatesAutoresizingMaskIntoConstraints = false;
        view->addSubview(labelBox);
        view->addSubview(buttons);
        // The label's top follows the tab's top space; the share button keeps
        // to the trailing edge beside it, and the header grows to hold them
        // (a little short of required, so a height the layout already gave
        // it wins over the fit).
        auto top = layout::edgesTo(*labelBox, *view, {50, 0, 0, 0}, layout::edges::top).front();
        // Makes the header's height follow the top space: topSpace + 32 + 8, so a top space of 20
        // asks for 60.
        auto bottom = layout::equal(view->bottomAnchor(), labelBox->bottomAnchor(), 8);
        bottom->priority = 999;
        layout::activate({
            top,
            bottom,
            layout::edgesTo(*labelBox, *view, {0, 16, 0, 0}, layout::edges::leading),
            layout::sizeOf(*labelBox, 120, 32),
            layout::sizeOf(*share, 32, 32),
            layout::edgesTo(*buttons, *view, {0, 0, 0, 16}, layout::edges::trailing),
            layout::edgesTo(*buttons, *labelBox, {}, layout::edges::centerY),
        });
        // The outlets are weak, so the views must be in the view's tree before the local pointers
        // go out of scope.
        view->benchLabelContainer = labelBox;
        view->shareButtonView = share;
        view->buttonsContainer = buttons;
        // Kept so that configure can move the label; the buttons follow, being centred on it
        // vertically.
        view->topSpaceConstraint = top;
        return view;
    });
}

} // namespace drovo
