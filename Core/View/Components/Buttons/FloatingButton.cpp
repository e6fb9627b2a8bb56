#include "Core/View/Components/Buttons/FloatingButton.hpp"

#include "Core/View/Components/Helpers/ViewHelpers.hpp"
#include "Core/View/Components/Style/LatoFont.hpp"
#include "Core/View/Layout.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/Reactive.hpp"
#include "Platform/UI/ScrollView.hpp"

namespace drovo {

namespace {
// The icon alone, and the scrolling over which the pill narrows to it.
constexpr double floatingButtonIconWidth = 50;
constexpr double floatingButtonShrinkDistance = 200;
} // namespace

FloatingButton::FloatingButton(ui::Rect frame) : ui::Control(frame) { setUp(); }
FloatingButton::FloatingButton(ui::FromNib nib, ui::Rect frame) : ui::Control(nib, frame) { setUp(); }

void FloatingButton::setUp() {
    loadXIBContent(*this);
    // The control is as large as its pill, whose width the title (or the
    // scrolling) decides; a control given a frame keeps it and the pill
    // narrows inside it.
    if (auto pill = container.lock()) {
        pill->accessibilityIdentifier = "FloatingButton.container";
        pill->translatesAutoresizingMaskIntoConstraints = false;
        auto trailing = layout::equal(trailingAnchor(), pill->trailingAnchor());
        auto bottom = layout::equal(bottomAnchor(), pill->bottomAnchor());
        trailing->priority = ui::LayoutPriority::defaultHigh;
        bottom->priority = ui::LayoutPriority::defaultHigh;
        layout::activate({
            layout::edgesTo(*pill, *this, {}, layout::edges::top | layout::edges::leading),
            trailing,
            bottom,
        });
    }
    layoutIfNeeded();
    maxWidth = fittingWidth();
    applyShadow(*this, ui::Color::black(), 4, 0.5, {0, 0});
}

double FloatingButton::fittingWidth() const {
    // The pill's own width constraint is what the measure is for: it takes no
    // part, or the fitting would answer its constant whatever the title.
    auto width = widthConstraint.lock();
    const bool active = width && width->isActive();
    if (active) width->setActive(false);
    const double fitted = systemLayoutSizeFitting(ui::layoutFittingCompressedSize).width;
    if (active) layout::activate({width});
    return fitted;
}

void FloatingButton::setScrollView(const std::shared_ptr<ui::ScrollView>& scrollView) {
    scrollView_ = scrollView;
    disposeBag = rx::DisposeBag();
    if (!scrollView) return;
    std::weak_ptr<FloatingButton> weak = std::static_pointer_cast<FloatingButton>(weak_from_this().lock());
    std::weak_ptr<ui::ScrollView> weakScroll = scrollView;
    ui::reactive::didScroll(scrollView)
        .subscribe([weak, weakScroll](const rx::Void&) {
            auto button = weak.lock();
            auto list = weakScroll.lock();
            if (button && list) button->scrollViewDidScroll(*list);
        })
        .disposed(disposeBag);
}

void FloatingButton::scrollViewDidScroll(const ui::ScrollView& scrollView) {
    double y = scrollView.contentOffset().y;
    if (y < 0 || y > floatingButtonShrinkDistance) return;
    double remaining = 1 - y / floatingButtonShrinkDistance;
    if (auto title = label.lock()) title->setAlpha(remaining);
    if (auto width = widthConstraint.lock())
        width->setConstant(floatingButtonIconWidth + (maxWidth - floatingButtonIconWidth) * remaining);
}

bool FloatingButton::endTouch(ui::Point location) {
    auto self = shared_from_this();
    if (!ui::Control::endTouch(location)) return false;
    if (!pointInside(location)) sendActions(ui::touchUpInside);
    return true;
}

void FloatingButton::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNibFor<FloatingButton>("FloatingButton", [](FloatingButton& owner) {
        auto pill = std::make_shared<ui::View>(ui::fromNib, ui::Rect{0, 0, 200, 50});
        pill->setBackgroundColor(ui::Color(17 / 255.0, 105 / 255.0, 247 / 255.0));
        pill->layer().cornerRadius = 25;
        // Narrowed to its icon, the pill cuts the fading title off at its edge.
        pill->setClipsToBounds(true);
        pill->setUserInteractionEnabled(false);
        auto image = std::make_shared<ui::ImageView>(ui::fromNib, ui::Rect{13, 13, 24, 24});
        image->accessibilityIdentifier = "FloatingButton.icon";
        image->image = ui::Image::named("floating_button_import_icon");
        image->setTintColor(ui::Color::white());
        auto title = std::make_shared<ui::Label>(ui::fromNib, ui::Rect{45, 15, 139, 20});
        title->accessibilityIdentifier = "FloatingButton.label";
        title->font = latoFont(LatoFace::bold, 14);
        title->textColor = ui::Color::white();
        title->setText("Importa");
        pill->addSubview(image);
        pill->addSubview(title);
        // The icon 13 points in, the title 8 after it and 16 before the pill's
        // end: the full width holds the title; narrower, the title keeps its
        // size and the pill cuts it.
        image->translatesAutoresizingMaskIntoConstraints = false;
        title->translatesAutoresizingMaskIntoConstraints = false;
        auto end = layout::equal(pill->trailingAnchor(), title->trailingAnchor(), 16);
        end->priority = ui::LayoutPriority::defaultHigh - 1;
        layout::activate({
            layout::heightOf(*pill, 50),
            layout::edgesTo(*image, *pill, {0, 13, 0, 0}, layout::edges::leading | layout::edges::centerY),
            layout::sizeOf(*image, 24, 24),
            layout::after(*title, *image, 8),
            layout::edgesTo(*title, *pill, {}, layout::edges::centerY),
            end,
        });
        auto width = layout::widthOf(*pill, 200);
        layout::activate({width});
        owner.icon = image;
        owner.label = title;
        owner.container = pill;
        owner.widthConstraint = width;
        return pill;
    });
}

} // namespace drovo
