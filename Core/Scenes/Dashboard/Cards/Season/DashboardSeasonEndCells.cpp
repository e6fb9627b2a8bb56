/*
 * Builds the two season-end cards in code and binds them to their data. Each registerLayout stores
 * a factory under the cell's type name; the factory fills the weak view fields that configure
 * reads later, so registration has to come before a cell is created by that name. The countdown
 * card takes three text drivers cut from one live-info stream, while the shop card turns a button
 * tap into an analytics event and a relay action. Both tie their bindings to the cell's dispose
 * bag.
 */
#include "Core/Scenes/Dashboard/Cards/Season/DashboardSeasonEndCells.hpp"

#include "Core/Helper/AssetColor.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Manager/FirebaseAnalyticsManager.hpp"
#include "Core/Scenes/Dashboard/Cards/DashboardLiveStream.hpp"
#include "Core/Scenes/Dashboard/Cards/Season/DashboardEndGameCellViewModel.hpp"
#include "Core/View/Components/Style/LatoFont.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/Layer.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"

namespace drovo {

namespace {

// The content view keeps the container alive: containerView is weak and would be empty after the
// return without addSubview. The container starts at 0,0 in the cell's own coordinates, whatever
// the frame's origin.
template <class Cell>
std::shared_ptr<Cell> seasonEndCell(const char* name, ui::Rect frame) {
    auto cell = std::make_shared<Cell>(ui::fromNib, frame);
    auto container = std::make_shared<ui::View>(ui::fromNib, ui::Rect{0, 0, frame.width(), frame.height()});
    container->accessibilityIdentifier = std::string(name) + ".container";
    container->setBackgroundColor(ui::Color::white());
    container->layer().cornerRadius = 8;
    cell->contentView()->addSubview(container);
    cell->containerView = container;
    return cell;
}

// The parent owns the label, which lets callers keep the result in a weak field.
std::shared_ptr<ui::Label> seasonEndLabel(ui::View& parent, ui::Identifier::Set identifier, ui::Rect frame) {
    auto label = std::make_shared<ui::Label>(ui::fromNib, frame);
    label->accessibilityIdentifier = std::move(identifier);
    label->font = latoFont(LatoFace::bold, 24);
    label->textAlignment = ui::TextAlignment::center;
    parent.addSubview(label);
    return label;
}

} // namespace

DashboardEndedSeasonCell::CountdownDrivers DashboardEndedSeasonCell::countdownDrivers(const rx::Observable<LiveInfo>& liveInfo) {
    auto shared = liveInfo.share();
    // The member pointer picks the field, so the three drivers share one body: a timer with day 2,
    // hour 5 and minute 9 gives "2", "5" and "9".
    auto part = [shared](std::int64_t TimerDate::*field) {
        return shared.map([field](const LiveInfo& live) { return std::to_string(live.timerInfo.*field); })
            .asDriver(std::string());
    };
    return {part(&TimerDate::day), part(&TimerDate::hour), part(&TimerDate::minute)};
}

DashboardEndedSeasonCell::CountdownDrivers DashboardEndedSeasonCell::countdownDrivers() {
    return countdownDrivers(dashboardLiveInfo());
}

void DashboardEndedSeasonCell::configure(const rx::Driver<std::string>& days, const rx::Driver<std::string>& hours,
                                         const rx::Driver<std::string>& minutes) {
    auto bind = [this](const rx::Driver<std::string>& driver, const std::weak_ptr<ui::Label>& weak) {
        // The closure holds the label weakly, so text that arrives after the label is gone is
        // dropped.
        disposeBag().insert(driver.drive([weak](const std::string& text) {
            if (auto label = weak.lock()) label->setText(text);
        }));
    };
    bind(days, daysLabel);
    bind(hours, hoursLabel);
    bind(minutes, minutesLabel);
}

void DashboardEndedSeasonCell::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNib(typeName, [](ui::NibOwner) -> std::shared_ptr<ui::View> {
        auto cell = seasonEndCell<DashboardEndedSeasonCell>(typeName, {0, 0, dashboardCardLayoutWidth, 105});
        auto container = cell->containerView.lock();
        // Three columns 100 wide with gaps of 13: 16 to 116, 129 to 229 and 242 to 342.
        cell->daysLabel = seasonEndLabel(*container, "DashboardEndedSeasonCell.days", {16, 30, 100, 30});
        cell->hoursLabel = seasonEndLabel(*container, "DashboardEndedSeasonCell.hours", {129, 30, 100, 30});
        cell->minutesLabel = seasonEndLabel(*container, "DashboardEndedSeasonCell.minutes", {242, 30, 100, 30});
        return cell;
    });
}

void DashboardEndGameCell::configure(const DashboardEndGameCellViewModel& viewModel) {
    auto shown = button.lock();
    if (!shown) return;
    // The relay is copied into the action, so a tap still works after the view model passed in has
    // gone.
    auto token = shown->addAction(ui::ControlEvent::touchUpInside, [relay = viewModel.buttonTapped](ui::Control&) mutable {
        FirebaseAnalyticsManager::shared().logEvent("event_final_store_tap");
        relay.accept(DashboardShirtAction::goToTrophyStore);
    });
    std::weak_ptr<ui::Button> weak = shown;
    // Removes the action when the bag is disposed. If it stayed on the button, configuring the
    // cell again would make one tap log and send twice.
    disposeBag().insert(rx::Disposable::create([weak, token] {
        if (auto view = weak.lock()) view->removeAction(token);
    }));
}

void DashboardEndGameCell::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNib(typeName, [](ui::NibOwner) -> std::shared_ptr<ui::View> {
        auto cell = seasonEndCell<DashboardEndGameCell>(typeName, {0, 0, dashboardCardLayoutWidth, 347});
        auto container = cell->containerView.lock();
        // In the card's height of 347 the image spans 16 to 216, the text 224 to 274 and the
        // button 287 to 331, leaving a margin of 16 below.
        auto image = std::make_shared<ui::ImageView>(ui::fromNib, ui::Rect{16, 16, dashboardCardLayoutWidth - 32, 200});
        image->accessibilityIdentifier = "DashboardEndGameCell.image";
        // The competition is over: its trophy, in gold.
        image->image = ui::Image::named("DettagliCompetizioni");
        image->contentMode = ui::ContentMode::scaleAspectFit;
        image->setTintColor(ui::Color(0xF5 / 255.0, 0xA5 / 255.0, 0x24 / 255.0));
        container->addSubview(image);
        auto label = std::make_shared<ui::Label>(ui::fromNib, ui::Rect{16, 224, dashboardCardLayoutWidth - 32, 50});
        // Zero lifts the line limit, so a longer translation can wrap.
        label->numberOfLines = 0;
        label->setText(localizedString("dashboard.end_game_text"));
        container->addSubview(label);
        auto button = std::make_shared<ui::Button>(ui::fromNib, ui::Rect{16, 287, dashboardCardLayoutWidth - 32, 44});
        button->accessibilityIdentifier = "DashboardEndGameCell.button";
        button->setTitle(localizedString("dashboard.end_game_button"));
        button->setTitleColor(ui::Color::white());
        button->setBackgroundColor(assetColor("azul"));
        button->layer().cornerRadius = 8;
        container->addSubview(button);
        // These fields are weak; the container, which already has the three views, owns them.
        cell->image = image;
        cell->label = label;
        cell->button = button;
        return cell;
    });
}

} // namespace drovo
