#include "Core/Scenes/CreateLeague/Setup/SetupStepView.hpp"

#include "Core/Scenes/CreateLeague/Setup/SetupStepViewModel.hpp"
#include "Core/View/Layout.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishSubject.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutConstraint.hpp"

#include <utility>

namespace drovo {

// The recogniser's taps as a stream the configured step listens to.
struct SetupStepView::Taps {
    rx::PublishSubject<rx::Void> tapped;
};

SetupStepView::SetupStepView(ui::Rect frame) : ui::View(frame), taps_(std::make_shared<Taps>()) {
    auto image = std::make_shared<ui::ImageView>();
    auto title = std::make_shared<ui::Label>();
    title->numberOfLines = 0;
    auto description = std::make_shared<ui::Label>();
    description->numberOfLines = 0;
    addSubview(image);
    addSubview(title);
    addSubview(description);
    pinContent_ = [image, title, description](ui::View& step) {
        // The picture at the leading edge, the title over the description
        // beside it; the step is as tall as the taller of the two.
        layout::activate({
            layout::edgesTo(*image, step, {12, 12, 0, 0}, layout::edges::top | layout::edges::leading),
            layout::sizeOf(*image, 56, 56),
            layout::atLeast(step.bottomAnchor(), image->bottomAnchor(), 12),
            layout::edgesTo(*title, step, {10, 0, 0, 12}, layout::edges::top | layout::edges::trailing),
            layout::after(*title, *image, 12),
            layout::below(*description, *title, 2),
            layout::edgesTo(*description, *title, {}, layout::edges::sides),
            layout::atLeast(step.bottomAnchor(), description->bottomAnchor(), 10),
        });
    };
    imageView = image;
    titleLabel = title;
    descriptionLabel = description;
    std::weak_ptr<Taps> taps = taps_;
    tapRecognizer = std::make_shared<ui::TapGestureRecognizer>([taps](ui::GestureRecognizer&) {
        if (auto live = taps.lock()) live->tapped.onNext(rx::Void{});
    });
}

void SetupStepView::didMoveToSuperview() {
    ui::View::didMoveToSuperview();
    // Pinned once the step is owned (a view cannot name itself while it is made).
    if (pinContent_) std::exchange(pinContent_, nullptr)(*this);
}

void SetupStepView::configure(const SetupStepViewModel& model) {
    // Attached once the view is owned (a view cannot name itself while it is made).
    addGestureRecognizer(tapRecognizer);
    if (auto label = titleLabel.lock()) label->setText(model.title);
    if (auto label = descriptionLabel.lock()) label->setText(model.description);
    if (auto image = imageView.lock()) image->image = ui::Image::named(model.imageName);
    const auto route = model.route;
    auto relay = model.tapRelay;
    taps_->tapped.asObservable().subscribe([route, relay](const rx::Void&) { relay.accept(route); }).disposed(disposeBag);
}

} // namespace drovo
