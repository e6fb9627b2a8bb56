/*
 * Shows one checklist step and turns a tap into its route. The constructor builds the subviews and
 * a recogniser that feeds the view's own subject; configure attaches that recogniser, fills in the
 * model and subscribes the model's relay to the subject. Each configure call adds another
 * subscription, so one call per view keeps it at one route per tap.
 */
#include "Core/Scenes/CreateLeague/SetupStepView.hpp"

#include "Core/Scenes/CreateLeague/SetupStepViewModel.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishSubject.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"

namespace drovo {

// The recogniser's taps as a stream the configured step listens to.
struct SetupStepView::Taps {
    rx::PublishSubject<rx::Void> tapped;
};

SetupStepView::SetupStepView(ui::Rect frame) : ui::View(frame), taps_(std::make_shared<Taps>()) {
    auto image = std::make_shared<ui::ImageView>(ui::Rect{12, 12, 56, 56});
    // 80 is the picture's right edge plus 12, and 92 adds a right margin of 12: a 358 wide step
    // gives 266, ending at 346.
    auto title = std::make_shared<ui::Label>(ui::Rect{80, 10, frame.size.width - 92, 24});
    auto description = std::make_shared<ui::Label>(ui::Rect{80, 36, frame.size.width - 92, 40});
    description->numberOfLines = 0;
    addSubview(image);
    addSubview(title);
    addSubview(description);
    imageView = image;
    titleLabel = title;
    descriptionLabel = description;
    // Weak, so the recogniser does not keep the stream alive by itself.
    std::weak_ptr<Taps> taps = taps_;
    tapRecognizer = std::make_shared<ui::TapGestureRecognizer>([taps](ui::GestureRecognizer&) {
        if (auto live = taps.lock()) live->tapped.onNext(rx::Void{});
    });
}

void SetupStepView::configure(const SetupStepViewModel& model) {
    // Attached once the view is owned (a view cannot name itself while it is made).
    addGestureRecognizer(tapRecognizer);
    if (auto label = titleLabel.lock()) label->setText(model.title);
    if (auto label = descriptionLabel.lock()) label->setText(model.description);
    if (auto image = imageView.lock()) image->image = ui::Image::named(model.imageName);
    // Copied because taps arrive after this call, when the model may be gone.
    const auto route = model.route;
    auto relay = model.tapRelay;
    taps_->tapped.asObservable()
        .subscribe([route, relay](const rx::Void&) { relay.accept(route); })
        .disposed(disposeBag);
}

} // namespace drovo
