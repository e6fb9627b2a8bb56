#include "Core/Scenes/OnBoarding/ConditionsController.hpp"
#include "Core/View/Layout.hpp"

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Manager/ConfigurationValues.hpp"
#include "Core/View/Components/Navigation/NavigationBarHelpers.hpp"
#include "Core/View/Components/Style/ImageTinting.hpp"
#include "Platform/UI/BarButtonItem.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/WebView.hpp"

#include "Core/View/Components/Helpers/ViewHelpers.hpp"

namespace drovo {

ConditionsController::ConditionsController(bool presented)
    : BaseXIBController(ClassName("ConditionsController")), isPresented(presented) {}

ConditionsController::~ConditionsController() = default;

void ConditionsController::loadView() {
    auto root = std::make_shared<ui::View>();
    root->setBackgroundColor(ui::Color::white());
    auto web = std::make_shared<ui::WebView>();
    web->accessibilityIdentifier = "Conditions.web";
    layout::fill(web, *root);
    webView = web;
    setView(root);
}

void ConditionsController::viewDidLoad() {
    BaseXIBController::viewDidLoad();
    // Presented, it closes from the right; pushed, the back arrow is enough.
    std::vector<ui::BarButtonItemPtr> right;
    if (isPresented) {
        ui::ImagePtr image;
        if (auto close = ui::Image::named("Chiudi")) image = tinted(*close, ui::Color::white());
        std::weak_ptr<ui::ViewController> weak = shared_from_this();
        auto item = std::make_shared<ui::BarButtonItem>(image, ui::BarButtonItem::Style::plain, [weak](ui::BarButtonItem&) {
            if (auto screen = std::dynamic_pointer_cast<ConditionsController>(weak.lock())) screen->dismissController();
        });
        item->accessibilityIdentifier = "Conditions.close";
        right.push_back(item);
    }
    setNavigationTitle(*this, localizedString("setting_terms_title"), "", std::nullopt, right, false);
    auto address = fnd::URL::fromString(ConfigurationValues::shared().string(ConfigurationKey::terms));
    auto web = webView.lock();
    if (!web || !address || !address->scheme() || address->scheme()->empty()) return;
    web->load(ui::WebRequest(*address, http::CachePolicy::useProtocolCachePolicy, 60));
}

} // namespace drovo
