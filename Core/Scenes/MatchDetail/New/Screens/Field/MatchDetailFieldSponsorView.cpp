/*
 * Builds the picture under the players with two hidden tap bands over it, fills them from a model
 * and clears them for the next use. The constructor creates the views once; each configure starts
 * a new Binding, which owns the band actions and, watched through a weak pointer, tells a picture
 * callback whether its configuration is still current. A callback that arrives in time logs the
 * view tag and hands the band sizing to the main queue. Replacing the Binding is thus the one step
 * that ends both old taps and old callbacks.
 */
#include "Core/Scenes/MatchDetail/New/Screens/Field/MatchDetailFieldSponsorView.hpp"

#include <algorithm>
#include <optional>
#include <vector>

#include "Core/Scenes/MatchDetail/New/Screens/Field/MatchDetailFieldSectionModel.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Field/MatchDetailFieldSponsorViewModel.hpp"
#include "Core/Scenes/Shared/SectionSponsor/SectionSponsorGif.hpp"
#include "Core/Scenes/Shared/SectionSponsor/SectionSponsorItem.hpp"
#include "Core/View/Layout.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"
#include "Platform/UI/LayoutConstraint.hpp"

namespace drovo {

// One configuration's band actions; a new configuration or a reuse ends them.
struct MatchDetailFieldSponsorView::Binding {
    // Weak buttons paired with their tokens: a binding neither keeps a band alive nor removes an
    // action it did not add.
    std::vector<std::pair<std::weak_ptr<ui::Button>, ui::Control::Token>> actions;
    ~Binding() {
        for (const auto& [weak, token] : actions)
            if (auto button = weak.lock()) button->removeAction(token);
    }
};

MatchDetailFieldSponsorView::MatchDetailFieldSponsorView(ui::Rect frame) : ui::CollectionReusableView(ui::fromNib, frame) {
    const std::string p = std::string(typeName) + ".";
    auto image = std::make_shared<pictoran::DownloadableImageView>(ui::Rect{0, 0, frame.size.width, frame.size.height});
    image->accessibilityIdentifier = p + "fieldImageView";
    image->translatesAutoresizingMaskIntoConstraints = false;
    addSubview(image);
    // The picture covers the whole pitch the layout gives the view; each band
    // spans the picture's width at its top or bottom edge.
    auto constraints = layout::join({
        layout::edgesTo(*image, *this),
    });
    // Each call adds to the one constraint list, activated only after both bands are in the view
    // tree, since a constraint needs its two views under a common ancestor.
    auto band = [&](const char* name, bool atTop) {
        // In a 320 by 464 frame the bottom band starts at 464 - 40 = 424; the clamp keeps an empty
        // frame from giving -40.
        auto button =
            std::make_shared<ui::Button>(ui::Rect{0, atTop ? 0 : std::max(0.0, frame.size.height - 40), frame.size.width, 40});
        button->accessibilityIdentifier = p + name;
        button->translatesAutoresizingMaskIntoConstraints = false;
        // Without a sponsor's link a band does nothing: it shows only while it opens one.
        button->setHidden(true);
        addSubview(button);
        // Its height until the picture's proportion sizes it.
        constraints = layout::join({
            constraints,
            layout::heightOf(*button, 40, 250),
            layout::edgesTo(*button, *image, {}, layout::edges::sides),
            layout::edgesTo(*button, *image, {}, atTop ? layout::edges::top : layout::edges::bottom),
        });
        return button;
    };
    auto top = band("topButton", true);
    auto bottom = band("bottomButton", false);
    layout::activate({constraints});
    // The outlets are weak, so the view tree has to own these objects; later code locks an outlet
    // and skips it when it has gone.
    fieldImageView = image;
    topButton = top;
    bottomButton = bottom;
    binding_ = std::make_shared<Binding>();
}

MatchDetailFieldSponsorView::~MatchDetailFieldSponsorView() = default;

// Ties the bands' heights to the picture's, so they follow it when the pitch is resized. On a 320
// by 464 one-team pitch, 3/29 gives 464 * 3 / 29 = 48 in place of the provisional 40.
void MatchDetailFieldSponsorView::sizeBands(double proportion) {
    auto image = fieldImageView.lock();
    if (!image) return;
    // Made once; a later proportion leaves them as they are.
    auto make = [&](const std::weak_ptr<ui::Button>& weak, std::shared_ptr<ui::LayoutConstraint>& constraint) {
        auto button = weak.lock();
        // A second height with another proportion would conflict with the first.
        if (constraint || !button) return;
        constraint = layout::scaled(button->heightAnchor(), image->heightAnchor(), proportion, 0);
        layout::activate({constraint});
        setNeedsLayout();
    };
    make(topButton, topButtonHeightConstraint);
    make(bottomButton, bottomButtonHeightConstraint);
}

void MatchDetailFieldSponsorView::configure(const MatchDetailFieldSponsorViewModel& model) {
    // Comes first, so the previous actions are gone before new ones are added; otherwise one tap
    // would open two links.
    binding_ = std::make_shared<Binding>();
    // Held weakly: a strong copy in the picture callback would keep this binding's actions on the
    // bands after it was replaced.
    std::weak_ptr<Binding> alive = binding_;
    auto image = fieldImageView.lock();
    if (!model.fieldImageViewModel) {
        if (image) image->image = ui::Image::named(model.defaultImageName);
    } else {
        // The view must already be owned by a shared pointer here, as the nib builder makes it;
        // the weak copy lets it go while the picture loads.
        std::weak_ptr<MatchDetailFieldSponsorView> weak =
            std::static_pointer_cast<MatchDetailFieldSponsorView>(shared_from_this());
        // Copied out, because the model is a reference that may be gone when the callback runs.
        auto tag = model.viewTag;
        const double proportion = model.buttonProportion;
        setGifImage(image, model.fieldImageViewModel, [alive, weak, tag, proportion](bool) {
            // Expired after a reuse, a newer configure or the view's end, so a late picture logs
            // no tag for a sponsor no longer shown.
            if (alive.expired()) return;
            logSponsorTag(tag);
            dispatch::Queue::main()->async([weak, proportion] {
                if (auto self = weak.lock()) self->sizeBands(proportion);
            });
        });
    }
    // Set in both directions, so a view that had a link hides its bands again when the new model
    // has none.
    for (const auto& weak : {topButton, bottomButton})
        if (auto button = weak.lock()) button->setHidden(!model.linkURL);
    if (!model.linkURL) return;
    for (const auto& weak : {topButton, bottomButton})
        if (auto button = weak.lock())
            binding_->actions.emplace_back(button, button->addAction(ui::ControlEvent::touchUpInside,
                                                                     [link = *model.linkURL, tag = model.tapTag](ui::Control&) {
                                                                         ui::Application::shared().open(link);
                                                                         logSponsorTag(tag);
                                                                     }));
}

void MatchDetailFieldSponsorView::prepareForReuse() {
    ui::CollectionReusableView::prepareForReuse();
    if (auto image = fieldImageView.lock()) image->prepareForReuse();
    for (const auto& weak : {topButton, bottomButton})
        if (auto button = weak.lock()) button->setHidden(true);
    // Turns a pending picture callback into a no-op as well; the height constraints stay for the
    // next use.
    binding_ = std::make_shared<Binding>();
}

void MatchDetailFieldSponsorView::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNib(typeName, [](ui::NibOwner) -> std::shared_ptr<ui::View> {
        // 464 is 1.45 * 320, the one-team pitch's height for that width.
        return std::make_shared<MatchDetailFieldSponsorView>(ui::Rect{0, 0, 320, 464});
    });
}

} // namespace drovo
