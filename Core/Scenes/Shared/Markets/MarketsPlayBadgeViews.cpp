#include "Core/Scenes/Shared/Markets/MarketsPlayBadgeViews.hpp"

#include <utility>

#include "Core/Scenes/Shared/Markets/MarketsPlayEmptyViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayPlayerViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayUnderViewModel.hpp"
#include "Core/View/Components/Labels/LabelLarge.hpp"
#include "Core/View/Components/Labels/LabelSmall.hpp"
#include "Core/View/Components/Shapes/RoundedView.hpp"
#include "Core/View/Components/Style/ReadableInk.hpp"
#include "Core/View/Layout.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Pictoran/ImageDownloader.hpp"
#include "Platform/Rx/Binder.hpp"
#include "Platform/UI/Font.hpp"
#include "Platform/UI/Identifier.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutConstraint.hpp"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace drovo {

namespace {

template <class V>
std::shared_ptr<V> marketsBadgeOutlet(ui::View& parent, ui::View& holder, ui::Identifier::Set id) {
    auto view = std::make_shared<V>();
    view->accessibilityIdentifier = std::move(id);
    holder.addSubview(view);
    (void)parent;
    return view;
}

// The view's content goes in a subview that fills it by its mask: the view's
// own anchors are not usable while it is being made.
std::shared_ptr<ui::View> marketsBadgeContent(ui::View& view) {
    auto content = std::make_shared<ui::View>(view.bounds());
    content->autoresizingMask = ui::flexibleSize;
    view.addSubview(content);
    return content;
}

void marketsBadgePin(ui::View& holder, ui::View& view, ui::EdgeInsets insets,
                     std::source_location where = std::source_location::current()) {
    layout::activate({
        layout::edgesTo(view, holder, {insets.top, insets.left, insets.bottom, insets.right}, layout::edges::all, where),
    });
}

} // namespace

MarketsPlayPlayerView::MarketsPlayPlayerView(ui::Rect frame) : ui::View(frame) {
    auto content = marketsBadgeContent(*this);
    // The disc rounds itself at its own layout: the player view lays out
    // before its content has sized the disc, so a radius set there is 0.
    playerImageContainer = marketsBadgeOutlet<RoundedView>(*this, *content, "MarketsPlayPlayerView.playerImageContainer");
    playerImageView = marketsBadgeOutlet<pictoran::DownloadableImageView>(*this, *playerImageContainer,
                                                                          "MarketsPlayPlayerView.playerImageView");
    firstRoleContainer = marketsBadgeOutlet<ui::View>(*this, *content, "MarketsPlayPlayerView.firstRoleContainer");
    firstRoleLabel = marketsBadgeOutlet<ui::Label>(*this, *firstRoleContainer, "MarketsPlayPlayerView.firstRoleLabel");
    secondRoleContainer = marketsBadgeOutlet<ui::View>(*this, *content, "MarketsPlayPlayerView.secondRoleContainer");
    secondRoleLabel = marketsBadgeOutlet<ui::Label>(*this, *secondRoleContainer, "MarketsPlayPlayerView.secondRoleLabel");
    thirdRoleContainer = marketsBadgeOutlet<ui::View>(*this, *content, "MarketsPlayPlayerView.thirdRoleContainer");
    thirdRoleLabel = marketsBadgeOutlet<ui::Label>(*this, *thirdRoleContainer, "MarketsPlayPlayerView.thirdRoleLabel");
    // The photo on its disc; the role badges side by side under it, each as
    // wide as its letters.
    constexpr double badgeHeight = 16;
    playerImageContainer->setClipsToBounds(true);
    marketsBadgePin(*playerImageContainer, *playerImageView, {});
    auto constraints = layout::join({
        layout::edgesTo(*playerImageContainer, *content, {}, layout::edges::top | layout::edges::centerX),
        layout::scaled(playerImageContainer->widthAnchor(), playerImageContainer->heightAnchor(), 1),
        layout::edgesTo(*playerImageContainer, *content, {0, 0, badgeHeight + 1, 0}, layout::edges::bottom),
    });
    ui::View* before = nullptr;
    for (const auto& [box, text] :
         {std::pair{firstRoleContainer, firstRoleLabel}, std::pair{secondRoleContainer, secondRoleLabel},
          std::pair{thirdRoleContainer, thirdRoleLabel}}) {
        box->layer().cornerRadius = 4;
        text->font = ui::Font::system(10, ui::FontWeight::bold);
        text->textAlignment = ui::TextAlignment::center;
        marketsBadgePin(*box, *text, {1, 3, 1, 3});
        constraints = layout::join({
            constraints,
            layout::edgesTo(*box, *content, {}, layout::edges::bottom),
            layout::heightOf(*box, badgeHeight),
            layout::atLeast(box->widthAnchor(), badgeHeight),
            before ? layout::after(*box, *before, 2) : layout::edgesTo(*box, *content, {}, layout::edges::leading).front(),
        });
        before = box.get();
    }
    layout::activate({constraints});
}

void MarketsPlayPlayerView::layoutSubviews() {
    ui::View::layoutSubviews();
    playerImageContainer->layer().cornerRadius = playerImageContainer->bounds().height() / 2;
}

MarketsPlayPlayerView::~MarketsPlayPlayerView() = default;

void MarketsPlayPlayerView::configure(const MarketsPlayPlayerViewModel& model) {
    playerImageView->fetchImage(model.imageURL, pictoran::ImageDownloader::shared());
    playerImageContainer->setBackgroundColor(model.playerImageContainerColor);
    firstRoleContainer->setHidden(model.isFirstRoleContainerHidden);
    firstRoleContainer->setBackgroundColor(model.firstRoleContainerColor);
    firstRoleLabel->setText(model.firstRoleText);
    secondRoleContainer->setHidden(model.isSecondRoleContainerHidden);
    secondRoleContainer->setBackgroundColor(model.secondRoleContainerColor);
    secondRoleLabel->setText(model.secondRoleText);
    thirdRoleContainer->setHidden(model.isThirdRoleContainerHidden);
    thirdRoleContainer->setBackgroundColor(model.thirdRoleContainerColor);
    thirdRoleLabel->setText(model.thirdRoleText);
    // White letters where they read on the role's colour, dark on the light ones.
    firstRoleLabel->textColor = readableInk(model.firstRoleContainerColor);
    secondRoleLabel->textColor = readableInk(model.secondRoleContainerColor);
    thirdRoleLabel->textColor = readableInk(model.thirdRoleContainerColor);
}

rx::Binder<MarketsPlayPlayerViewModel> MarketsPlayPlayerView::viewModelBinder() {
    auto self = std::static_pointer_cast<MarketsPlayPlayerView>(shared_from_this());
    return rx::Binder<MarketsPlayPlayerViewModel>(
        self, [](MarketsPlayPlayerView& view, const MarketsPlayPlayerViewModel& model) { view.configure(model); });
}

namespace {
// The text's room inside the rounded box.
constexpr ui::EdgeInsets underInsets{1, 4, 1, 4};
// The contrast of the text on its box.
constexpr double underInkContrast = 8.5;
} // namespace

MarketsPlayUnderView::MarketsPlayUnderView(ui::Rect frame) : ui::View(frame) {
    backGround = marketsBadgeOutlet<ui::View>(*this, *this, "MarketsPlayUnderView.backGround");
    label = marketsBadgeOutlet<LabelSmall>(*this, *backGround, "MarketsPlayUnderView.label");
    label->textAlignment = ui::TextAlignment::center;
    backGround->layer().cornerRadius = 4;
    // The box fills the badge and the text is centred in it, by frames: a
    // badge placed by its frame shows the text at that size, one placed by
    // constraints takes its own size from the text's, held just under
    // required (nothing squeezes or stretches it, yet a holder that insists,
    // a stack filling its width, breaks no constraint).
    constexpr float firm = ui::LayoutPriority::required - 1;
    setContentHuggingPriority(firm, ui::LayoutConstraintAxis::horizontal);
    setContentHuggingPriority(firm, ui::LayoutConstraintAxis::vertical);
    setContentCompressionResistancePriority(firm, ui::LayoutConstraintAxis::horizontal);
    setContentCompressionResistancePriority(firm, ui::LayoutConstraintAxis::vertical);
}

MarketsPlayUnderView::~MarketsPlayUnderView() = default;

ui::Size MarketsPlayUnderView::intrinsicContentSize() const {
    const auto text = label->intrinsicContentSize();
    if (text.width <= 0 || text.height <= 0) return {0, 0};
    return {std::ceil(text.width) + underInsets.left + underInsets.right,
            std::ceil(text.height) + underInsets.top + underInsets.bottom};
}

void MarketsPlayUnderView::layoutSubviews() {
    ui::View::layoutSubviews();
    const auto box = bounds();
    backGround->setFrame(box);
    const auto text = label->intrinsicContentSize();
    // The text whole and centred when the badge is framed larger, its box's
    // room when framed smaller.
    const double width = std::min(std::ceil(text.width), std::max(0.0, box.width() - underInsets.left - underInsets.right));
    const double height = std::min(std::ceil(text.height), std::max(0.0, box.height()));
    label->setFrame({(box.width() - width) / 2, (box.height() - height) / 2, width, height});
}

void MarketsPlayUnderView::configure(const MarketsPlayUnderViewModel& model) {
    label->setText(model.text);
    // The small text on its pale box darkened in its hue well past the
    // contrast small text asks, so that it still reads where a popup dims
    // the list it lies in.
    label->textColor = readableShade(model.textColor, model.backgroundColor, underInkContrast);
    backGround->setBackgroundColor(model.backgroundColor);
    invalidateIntrinsicContentSize();
    setNeedsLayout();
}

MarketsPlayEmptyView::MarketsPlayEmptyView(ui::Rect frame) : ui::View(frame) {
    auto content = marketsBadgeContent(*this);
    imageView = marketsBadgeOutlet<ui::ImageView>(*this, *content, "MarketsPlayEmptyView.imageView");
    label = marketsBadgeOutlet<LabelLarge>(*this, *content, "MarketsPlayEmptyView.label");
    label->numberOfLines = 0;
    label->textAlignment = ui::TextAlignment::center;
    imageView->contentMode = ui::ContentMode::scaleAspectFit;
    // The picture near the top in the middle, the text under it in as many lines as it needs.
    layout::activate({
        layout::edgesTo(*imageView, *content, {40, 0, 0, 0}, layout::edges::top | layout::edges::centerX),
        layout::sizeOf(*imageView, 120, 120),
        layout::below(*label, *imageView, 16),
        layout::edgesTo(*label, *content, {0, 32, 0, 32}, layout::edges::sides),
    });
}

MarketsPlayEmptyView::~MarketsPlayEmptyView() = default;

void MarketsPlayEmptyView::configure(const MarketsPlayEmptyViewModel& model) {
    setHidden(model.isHidden);
    label->setText(model.text);
    imageView->image = model.imageName.empty() ? nullptr : ui::Image::named(model.imageName);
}

void marketsPlayShowRoleBadge(const std::weak_ptr<ui::View>& container, const std::weak_ptr<ui::Label>& label, bool hidden,
                              const ui::Color& color, const std::string& text) {
    if (auto c = container.lock()) {
        c->setHidden(hidden);
        c->setBackgroundColor(color);
    }
    if (auto l = label.lock()) {
        l->setText(text);
        l->textColor = readableInk(color);
    }
}

} // namespace drovo
