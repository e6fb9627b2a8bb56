/*
 * Builds the card that leads to three sibling applications and keeps its buttons in step with what
 * is installed. The registered builder creates the views, hands the cell weak references to the
 * ones it needs later, and wires each button to its own handler. Button titles are left out of the
 * build: refreshButtonTitles sets them from the current install state, so it has to run before the
 * card is shown.
 */
#include "Core/Scenes/Dashboard/Cards/DashboardAppsCell.hpp"

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Scenes/Dashboard/SiblingApp.hpp"
#include "Core/View/Components/Style/LatoFont.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"

namespace drovo {

namespace {

// The button ends at 250 + 92 = 342, leaving a 16 margin on the 358-wide card; a radius of 16 on a
// height of 32 rounds its ends fully.
std::shared_ptr<ui::Button> dashboardAppsButton(ui::View& parent, ui::Identifier::Set identifier, double y) {
    auto button = std::make_shared<ui::Button>(ui::fromNib, ui::Rect{250, y, 92, 32});
    button->accessibilityIdentifier = std::move(identifier);
    button->layer().cornerRadius = 16;
    // Dark on the team card's azure, the card being white.
    button->setTitleColor(ui::Color(25 / 255.0, 28 / 255.0, 36 / 255.0));
    button->setBackgroundColor(ui::Color(0, 170 / 255.0, 229 / 255.0));
    parent.addSubview(button);
    return button;
}

// Asks for the install state on every call, with nothing cached; a button that no longer exists is
// skipped.
void dashboardAppsTitle(const std::weak_ptr<ui::Button>& weak, SiblingApp app) {
    if (auto button = weak.lock()) button->setTitle(isSiblingAppInstalled(app) ? "APRI" : "SCARICA");
}

} // namespace

void DashboardAppsCell::refreshButtonTitles() {
    dashboardAppsTitle(brindavelloDownloadButton, SiblingApp::brindavello);
    dashboardAppsTitle(ralvedoDownloadButton, SiblingApp::ralvedo);
    dashboardAppsTitle(travimontDownloadButton, SiblingApp::travimont);
}

// The three handlers make the same call whether the title reads "APRI" or "SCARICA"; the install
// state is not checked here.
void DashboardAppsCell::ralvedoButtonPressed() { openSiblingApp(SiblingApp::ralvedo); }
void DashboardAppsCell::brindavelloButtonPressed() { openSiblingApp(SiblingApp::brindavello); }
void DashboardAppsCell::travimontButtonPressed() { openSiblingApp(SiblingApp::travimont); }

void DashboardAppsCell::registerLayout() {
    // The builder is stored under typeName, the same string that
    // DashboardCollectionCellType::cellIdentifier returns for the apps kind, so the two must stay
    // equal.
    ui::LayoutBuilderRegistry::shared().registerNib(typeName, [](ui::NibOwner) -> std::shared_ptr<ui::View> {
        // The height of 192 is repeated in DashboardCollectionCellType::fixedHeight; adding or
        // moving a row means changing both.
        auto cell = std::make_shared<DashboardAppsCell>(ui::fromNib, ui::Rect{0, 0, dashboardCardLayoutWidth, 192});
        auto container = std::make_shared<ui::View>(ui::fromNib, ui::Rect{0, 0, dashboardCardLayoutWidth, 192});
        container->accessibilityIdentifier = "DashboardAppsCell.container";
        container->setBackgroundColor(ui::Color::white());
        container->layer().cornerRadius = 8;
        cell->contentView()->addSubview(container);
        cell->containerView = container;

        // This application's own icon, as its layout file shows it.
        auto icon = std::make_shared<ui::ImageView>(ui::fromNib, ui::Rect{16, 16, 40, 40});
        icon->accessibilityIdentifier = "DashboardAppsCell.icon";
        icon->image = ui::Image::named("drovo_logo");
        icon->contentMode = ui::ContentMode::scaleAspectFit;
        container->addSubview(icon);
        auto title = std::make_shared<ui::Label>(ui::fromNib, ui::Rect{64, 16, 180, 20});
        title->font = latoFont(LatoFace::bold, 15);
        title->setText(localizedString("dashboard.apps_title"));
        container->addSubview(title);
        auto description = std::make_shared<ui::Label>(ui::fromNib, ui::Rect{64, 36, 180, 32});
        description->font = latoFont(LatoFace::medium, 12);
        description->numberOfLines = 2;
        description->setText(localizedString("dashboard.apps_description"));
        container->addSubview(description);
        // The cell's references are weak: the views live on because the container holds them as
        // subviews, so one that is not added to it would be gone once the builder returns.
        cell->drovoIcon = icon;
        cell->drovoTitle = title;
        cell->drovoDescription = description;

        // Rows are 38 apart, 32 for the button and 6 of gap; the last ends at 184, 8 above the
        // card's bottom edge.
        auto brindavello = dashboardAppsButton(*container, "DashboardAppsCell.brindavello", 76);
        auto ralvedo = dashboardAppsButton(*container, "DashboardAppsCell.ralvedo", 114);
        auto travimont = dashboardAppsButton(*container, "DashboardAppsCell.travimont", 152);
        // Each button beside the name of the application it leads to.
        for (const auto& [word, row] :
             {std::pair{"Brindavello", 76.0}, std::pair{"Ralvedo", 114.0}, std::pair{"Travimont", 152.0}}) {
            // The row value repeats the y of the matching button, so move both together. The label
            // ends at 16 + 226 = 242, 8 short of the button.
            auto name = std::make_shared<ui::Label>(ui::fromNib, ui::Rect{16, row, 226, 32});
            // The capitalised word is used as it is, giving "DashboardAppsCell.name.Ralvedo"
            // beside the button's "DashboardAppsCell.ralvedo".
            name->accessibilityIdentifier = std::string("DashboardAppsCell.name.") + word;
            name->font = latoFont(LatoFace::bold, 14);
            name->setText(word);
            container->addSubview(name);
        }
        cell->brindavelloDownloadButton = brindavello;
        cell->ralvedoDownloadButton = ralvedo;
        cell->travimontDownloadButton = travimont;
        brindavello->addTarget(cell, &DashboardAppsCell::brindavelloButtonPressed, ui::ControlEvent::touchUpInside);
        ralvedo->addTarget(cell, &DashboardAppsCell::ralvedoButtonPressed, ui::ControlEvent::touchUpInside);
        travimont->addTarget(cell, &DashboardAppsCell::travimontButtonPressed, ui::ControlEvent::touchUpInside);
        return cell;
    });
}

} // namespace drovo
