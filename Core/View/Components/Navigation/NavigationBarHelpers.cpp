#include "Core/View/Components/Navigation/NavigationBarHelpers.hpp"

#include "Core/Helper/AssetColor.hpp"
#include "Core/View/Components/Style/ImageTinting.hpp"
#include "Core/View/Components/Style/LatoFont.hpp"
#include "Core/View/Layout.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/NavigationItem.hpp"
#include "Platform/UI/StackView.hpp"

namespace drovo {

namespace {
std::shared_ptr<ui::Label> navigationTitleLabel(const std::string& text, const ui::Font& font, const ui::Color& color) {
    auto label = std::make_shared<ui::Label>();
    label->setText(text);
    label->font = font;
    label->textColor = color;
    label->adjustsFontSizeToFitWidth = true;
    label->minimumScaleFactor = 0.5;
    label->baselineAdjustment = ui::BaselineAdjustment::alignCenters;
    label->sizeToFit();
    return label;
}

ui::BarButtonItemPtr navigationBackItem(ui::ViewController& controller) {
    auto button = std::make_shared<ui::Button>(ui::ButtonType::custom);
    if (auto arrow = ui::Image::named("FrecciaBack")) button->setImage(tinted(*arrow, ui::Color::white()));
    button->accessibilityLabel = "Indietro";
    button->accessibilityIdentifier = "navigation.back";
    button->sizeToFit();
    if (auto image = button->image(ui::controlStateNormal)) button->setFrame({{0, 0}, image->size()});
    std::weak_ptr<ui::ViewController> weak = controller.weak_from_this();
    button->addAction(ui::touchUpInside, [weak](ui::Control&) {
        auto screen = weak.lock();
        if (!screen) return;
        if (auto navigation = screen->navigationController()) navigation->popViewController(true);
    });
    return std::make_shared<ui::BarButtonItem>(button);
}
} // namespace

void setNavigationTitle(ui::ViewController& controller, const std::string& title, const std::string& subtitle,
                        const std::optional<std::vector<ui::BarButtonItemPtr>>& leftItems,
                        const std::optional<std::vector<ui::BarButtonItemPtr>>& rightItems, bool animated) {
    (void)animated; // bar items change at once
    auto& item = controller.navigationItem();
    if (rightItems) item.rightBarButtonItems = *rightItems;

    auto stack = layout::stack(
        {.axis = layout::Axis::vertical, .align = layout::Align::leading, .distribution = layout::Distribution::equalSpacing});
    stack->accessibilityIdentifier = "navigation.title";
    auto titleLabel = navigationTitleLabel(title, latoFont(LatoFace::bold, 15), ui::Color::white());
    auto subtitleLabel =
        navigationTitleLabel(subtitle, latoFont(LatoFace::medium, 11), ui::Color(224 / 255.0, 224 / 255.0, 224 / 255.0));
    subtitleLabel->setHidden(subtitle.empty());
    stack->addArrangedSubview(titleLabel);
    stack->addArrangedSubview(subtitleLabel);
    stack->setFrame(
        {0, 0, 240,
         subtitle.empty() ? titleLabel->frame().height() : titleLabel->frame().height() + subtitleLabel->frame().height()});
    stack->layoutIfNeeded();

    std::vector<ui::BarButtonItemPtr> left;
    if (leftItems && !leftItems->empty()) left = *leftItems;
    else left.push_back(navigationBackItem(controller));
    left.push_back(std::make_shared<ui::BarButtonItem>(stack));
    item.leftBarButtonItems = std::move(left);
}

ui::BarAppearance makeStandardNavigationBarAppearance() {
    ui::BarAppearance appearance;
    appearance.titleTextAttributes.font = ui::Font::system(16, ui::FontWeight::medium);
    appearance.titleTextAttributes.foregroundColor = assetColor("onSurface");
    appearance.backgroundColor = assetColor("surface");
    appearance.shadowColor = ui::Color::clear();
    if (auto arrow = ui::Image::named("black_back_arrow")) {
        auto indicator = arrow->resizable({})
                             ->withTintColor(assetColor("onSurface"))
                             ->withRenderingMode(ui::ImageRenderingMode::alwaysOriginal);
        appearance.setBackIndicatorImage(indicator, indicator);
    } else {
        appearance.setBackIndicatorImage(nullptr, nullptr);
    }
    appearance.backButtonTitleTextAttributes.foregroundColor = ui::Color::clear();
    return appearance;
}

} // namespace drovo
