/*
 * Shows the sponsor's picture with a button over it that opens the sponsor's link. make turns a
 * sponsor item into a view model, and configure applies that model to the view. Each configuration
 * gets its own Binding, whose lifetime decides whether a late picture completion is still logged
 * and whether the tap action stays on the button. Replacing the Binding, in configure or
 * prepareForReuse, ends both at once.
 */
#include "Core/Scenes/MatchDetail/New/Screens/List/MatchDetailListSponsorView.hpp"

#include "Core/Scenes/MatchDetail/New/Screens/List/MatchDetailListSponsorViewModel.hpp"
#include "Core/Scenes/Shared/SectionSponsor/SectionSponsorGif.hpp"
#include "Core/Scenes/Shared/SectionSponsor/SectionSponsorItem.hpp"
#include "Core/View/Layout.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"
#include "Platform/UI/LayoutConstraint.hpp"

namespace drovo {

// No item gives an empty model, not a null one, so configure still runs with it and hides the
// button. Without a picture address the image model stays empty and nothing is loaded.
MatchDetailListSponsorViewModel MatchDetailListSponsorViewModel::make(const std::optional<SectionSponsorItem>& item) {
    MatchDetailListSponsorViewModel model;
    if (!item) return model;
    if (auto url = item->imageURL()) model.imageViewModel = pictoran::DownloadableImageViewModel(url, url);
    model.viewTag = item->analyticsTag;
    if (item->tap) {
        model.linkURL = item->tap->link;
        model.tapTag = item->tap->analyticsTag;
    }
    return model;
}

// One configuration's subscriptions: the picture's completion and the
// button's action; a new configuration or a reuse ends them.
struct MatchDetailListSponsorView::Binding {
    // Weak, so a Binding does not keep the button alive; once the button has gone there is no
    // action left to remove.
    std::weak_ptr<ui::Button> button;
    std::optional<ui::Control::Token> action;
    ~Binding() {
        if (auto b = button.lock(); b && action) b->removeAction(*action);
    }
};

MatchDetailListSponsorView::MatchDetailListSponsorView(ui::Rect frame) : ui::CollectionReusableView(ui::fromNib, frame) {
    const std::string p = std::string(typeName) + ".";
    auto image = std::make_shared<pictoran::DownloadableImageView>(ui::Rect{0, 0, frame.size.width, frame.size.height});
    image->accessibilityIdentifier = p + "imageView";
    image->translatesAutoresizingMaskIntoConstraints = false;
    addSubview(image);
    // A frame without height falls back to 60 points, so the picture does not collapse to nothing.
    auto height = layout::heightOf(*image, frame.size.height > 0 ? frame.size.height : 60);
    auto tap = std::make_shared<ui::Button>(ui::Rect{0, 0, frame.size.width, frame.size.height});
    tap->accessibilityIdentifier = p + "button";
    tap->translatesAutoresizingMaskIntoConstraints = false;
    // An inert sponsor has nothing to tap: the band shows only while it opens a link.
    tap->setHidden(true);
    addSubview(tap);
    // The picture spans the band's whole width at its own height (the band
    // follows it, short of required so a height already given wins); the
    // button covers exactly the picture.
    auto bottom = layout::edgesTo(*this, *image, {}, layout::edges::bottom).front();
    bottom->priority = 999;
    layout::activate({
        height,
        bottom,
        layout::edgesTo(*image, *this, {}, layout::edges::top | layout::edges::sides),
        layout::edgesTo(*tap, *image),
    });
    // The fields are weak, as the lock calls below show; the view hierarchy owns both subviews,
    // which were added before this.
    imageView = image;
    heightConstraint = height;
    button = tap;
    binding_ = std::make_shared<Binding>();
}

MatchDetailListSponsorView::~MatchDetailListSponsorView() = default;

void MatchDetailListSponsorView::configure(const std::optional<MatchDetailListSponsorViewModel>& model) {
    // Null leaves picture, button and Binding as they are; it does not clear the view.
    if (!model) return;
    // Dropping the old Binding takes its action off the button before a new one is added. Without
    // this, a view configured twice would open two links on one tap.
    binding_ = std::make_shared<Binding>();
    // The completion holds the Binding weakly, so a picture that arrives after a reuse or a newer
    // configuration logs no view.
    std::weak_ptr<Binding> alive = binding_;
    if (model->imageViewModel) {
        auto tag = model->viewTag;
        setGifImage(imageView.lock(), model->imageViewModel, [alive, tag](bool) {
            if (!alive.expired()) logSponsorTag(tag);
        });
    }
    auto tap = button.lock();
    if (tap) tap->setHidden(!model->linkURL);
    // Reached after the button's visibility is set, so a model without a link hides a button shown
    // by an earlier one.
    if (!model->linkURL || !tap) return;
    binding_->button = tap;
    // Link and tag are copied into the action, so it does not depend on the model after configure
    // returns.
    binding_->action =
        tap->addAction(ui::ControlEvent::touchUpInside, [link = *model->linkURL, tag = model->tapTag](ui::Control&) {
            ui::Application::shared().open(link);
            logSponsorTag(tag);
        });
}

// Stops the running fetch and hides the button, so the next use shows no tap area until a model
// with a link arrives.
void MatchDetailListSponsorView::prepareForReuse() {
    ui::CollectionReusableView::prepareForReuse();
    if (auto image = imageView.lock()) image->cancelFetch();
    if (auto tap = button.lock()) tap->setHidden(true);
    binding_ = std::make_shared<Binding>();
}

void MatchDetailListSponsorView::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNib(typeName, [](ui::NibOwner) -> std::shared_ptr<ui::View> {
        // The frame's 60 points become the picture's height constraint in the constructor.
        return std::make_shared<MatchDetailListSponsorView>(ui::Rect{0, 0, 320, 60});
    });
}

} // namespace drovo
