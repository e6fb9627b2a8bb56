/*
 * Shows the league's message categories in a table and keeps two lists of them: the last known
 * server state and the working copy that taps change. Loading fills both lists alike and hands the
 * working copy to the row source. A tap travels from the cell's button through its delegate to the
 * screen, which flips the entry at the same row and passes the list on again. When the screen
 * disappears the two lists are compared, and a difference is posted. Both requests finish through
 * weak references, so an answer may arrive after the screen is gone.
 */
#include "Core/Scenes/Communications/Announcements/AnnouncementsCenterSettingsController.hpp"

#include <iostream>

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Scenes/Communications/Announcements/AnnouncementsCenterSettingsServices.hpp"
#include "Core/Scenes/Communications/Board/CommunicationsSupport.hpp"
#include "Core/View/Components/Feedback/ActivityIndicatorView.hpp"
#include "Core/View/Components/Helpers/ViewHelpers.hpp"
#include "Core/View/Components/Lists/RowsDataSource.hpp"
#include "Core/View/Components/Navigation/NavigationBarHelpers.hpp"
#include "Core/View/Layout.hpp"
#include "Platform/Foundation/StringCharacters.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/TableView.hpp"

namespace drovo {

namespace {

// The working copy's rows, so a row configured again keeps the user's choice;
// each cell's switch reports to the screen (which owns this source).
class AnnouncementsCenterSettingsRows : public RowsDataSource<AnnouncementsCenterSettingsCell, AnnouncementsCenterSetting>,
                                        public ui::TableViewDelegate {
public:
    // The owner is captured by reference and handed on to cells as a raw pointer, so the source
    // must not be used once the screen is destroyed.
    explicit AnnouncementsCenterSettingsRows(AnnouncementsCenterSettingsController& owner)
        : RowsDataSource([&owner](AnnouncementsCenterSettingsCell& cell, const AnnouncementsCenterSetting& setting) {
              // Set each time a row is configured, so a tap on the cell reaches the screen.
              cell.delegate = &owner;
              cell.configure(setting);
              // A row of no height shows nothing of its cell, nor lets it be touched.
              cell.setHidden(setting.type != AnnouncementsCenterSettingsType::team);
          }) {}
    // A switch moved: the row follows the working copy without a reload.
    void follow(std::vector<AnnouncementsCenterSetting> settings) { setSections({Section{0, std::move(settings)}}); }
    // Only the team's category is shown; the other rows are there with no height.
    std::optional<double> heightForRow(ui::TableView&, ui::IndexPath path) override {
        // A path with no setting behind it gives null here and gets height 0, the same as a hidden
        // category.
        const auto* setting = row(path);
        if (setting && setting->type == AnnouncementsCenterSettingsType::team) return ui::TableView::automaticDimension;
        return 0.0;
    }
};

// Both requests take this queue together with the main queue for their completions, because those
// touch the table, the toasts and the screen's lists.
dispatch::QueuePtr announcementsSettingsQueue() { return dispatch::Queue::global(dispatch::QoS::utility); }

} // namespace

// Builds the views in code and hands them to the content view; the fields filled at the end are
// only weak handles for later updates.
AnnouncementsCenterSettingsCell::AnnouncementsCenterSettingsCell()
    : BaseXIBTableCell(ui::TableViewCellStyle::defaultStyle, typeName) {
    auto title = std::make_shared<ui::Label>();
    title->accessibilityIdentifier = "AnnouncementsCenterSettingsCell.title";
    title->font = ui::Font::boldSystem(16);
    auto description = std::make_shared<ui::Label>();
    description->accessibilityIdentifier = "AnnouncementsCenterSettingsCell.description";
    // Zero sets no limit on the lines, so a long description wraps and makes the row taller.
    description->numberOfLines = 0;
    description->font = ui::Font::system(14);
    // The switch: off and on are its two pictures.
    auto button = std::make_shared<ui::Button>();
    button->accessibilityIdentifier = "AnnouncementsCenterSettingsCell.switch";
    button->setImage(ui::Image::named("announcements_switch_off"));
    button->setImage(ui::Image::named("announcements_switch_on"), ui::controlStateSelected);
    // The handler holds the raw cell pointer, which relies on the button being a subview of that
    // same cell.
    button->addAction(ui::touchUpInside, [this](ui::Control&) { enableButtonTapped(); });
    auto content = contentView();
    content->addSubview(title);
    content->addSubview(description);
    content->addSubview(button);
    // The title over its description, both up to the switch at the row's end;
    // the row is as tall as the texts.
    layout::activate({
        layout::edgesTo(*title, *content, {10, 16, 0, 0}, layout::edges::top | layout::edges::leading),
        layout::before(*title, *button, 8),
        layout::below(*description, *title, 2),
        layout::edgesTo(*description, *title, {}, layout::edges::sides),
        layout::edgesTo(*description, *content, {0, 0, 10, 0}, layout::edges::bottom),
        layout::edgesTo(*button, *content, {0, 0, 0, 16}, layout::edges::trailing | layout::edges::centerY),
        layout::sizeOf(*button, 56, 44),
    });
    settingTitleLabel = title;
    settingDescriptionLabel = description;
    enableButton = button;
}

AnnouncementsCenterSettingsCell::~AnnouncementsCenterSettingsCell() = default;

// Both texts follow from the category's type alone; only the switch depends on the stored status.
// Setting the selected state is enough to change the picture.
void AnnouncementsCenterSettingsCell::configure(const AnnouncementsCenterSetting& setting) {
    if (auto label = settingTitleLabel.lock()) label->setText(announcementsCenterSettingTitle(setting.type));
    if (auto label = settingDescriptionLabel.lock()) label->setText(announcementsCenterSettingDescription(setting.type));
    if (auto button = enableButton.lock()) button->setSelected(setting.status);
}

// Flips the picture here and leaves the data to the delegate. Both start from the same status, so
// they stay in step: a row configured as on shows off after one tap, and the screen then turns its
// entry from true to false.
void AnnouncementsCenterSettingsCell::enableButtonTapped() {
    if (auto button = enableButton.lock()) button->setSelected(!button->isSelected());
    // Without a delegate only the picture changes, and no setting is altered.
    if (delegate) delegate->settingsCellDidToggle(*this);
}

AnnouncementsCenterSettingsController::AnnouncementsCenterSettingsController() : BaseXIBController(ClassName(typeName)) {}

AnnouncementsCenterSettingsController::~AnnouncementsCenterSettingsController() = default;

void AnnouncementsCenterSettingsController::loadView() {
    auto root = std::make_shared<ui::View>();
    root->setBackgroundColor(ui::Color::white());
    auto table = std::make_shared<ui::TableView>(ui::Rect{}, ui::TableViewStyle::plain);
    table->accessibilityIdentifier = "AnnouncementsCenterSettings.table";
    layout::fill(table, *root);
    // The field is weak because the view tree owns the table; each later use locks it first and
    // does nothing when it is gone.
    tableView = table;
    setView(std::move(root));
}

void AnnouncementsCenterSettingsController::viewDidLoad() {
    BaseXIBController::viewDidLoad();
    setNavigationTitle(*this, communicationsLeagueName(), fnd::uppercased(localizedString("announcements_settings")),
                       std::nullopt, std::vector<ui::BarButtonItemPtr>{});
    if (auto table = tableView.lock()) {
        table->registerClass<AnnouncementsCenterSettingsCell>(AnnouncementsCenterSettingsCell::typeName);
        table->setTableFooterView(std::make_shared<ui::View>());
        auto rows = std::make_shared<AnnouncementsCenterSettingsRows>(*this);
        // Kept in a field because later loads and taps must update this same source. This is the
        // one place that assigns it, which is what makes the static casts back to the rows type
        // valid.
        rows_ = rows;
        table->setDataSource(rows);
        table->setDelegate(rows);
        // Gives the source any settings that were set before the view existed; otherwise the list
        // is still empty and the table starts without rows.
        rows->follow(newSettings_);
    }
    // Comes last, so that the table and its source are in place when the answer reloads them.
    loadSettings();
}

void AnnouncementsCenterSettingsController::viewWillDisappear(bool animated) {
    BaseXIBController::viewWillDisappear(animated);
    // Compares values, not taps: a switch turned off and on again leaves the lists equal and sends
    // nothing. Before a load succeeds both lists are empty, so leaving early sends nothing either.
    if (settings_ != newSettings_) sendChange();
}

// Makes both lists equal, which drops any choice not yet sent. It may run before the view is
// loaded: the source and table are then null and skipped, and viewDidLoad picks the list up.
void AnnouncementsCenterSettingsController::setSettings(std::vector<AnnouncementsCenterSetting> settings, std::string zvKey) {
    settings_ = std::move(settings);
    newSettings_ = settings_;
    zvKey_ = std::move(zvKey);
    // The source must have the new rows before the reload below asks for them.
    if (auto rows = std::static_pointer_cast<AnnouncementsCenterSettingsRows>(rows_)) rows->follow(newSettings_);
    if (auto table = tableView.lock()) table->reloadSections({0}, ui::TableViewRowAnimation::fade);
}

void AnnouncementsCenterSettingsController::loadSettings() {
    ActivityIndicatorView::shared()->show();
    // Needs the screen to be owned by a shared_ptr. The weak reference keeps a slow request from
    // holding a closed screen in memory.
    std::weak_ptr<AnnouncementsCenterSettingsController> weak =
        std::static_pointer_cast<AnnouncementsCenterSettingsController>(shared_from_this());
    AnnouncementsCenterSettingsService().request(announcementsSettingsQueue(), dispatch::Queue::main(),
                                                 [weak](fnd::Result<AnnouncementsCenterSettingsService::ResponseModel> result) {
                                                     // Hidden before any early return, so that every
                                                     // outcome takes the indicator down.
                                                     ActivityIndicatorView::shared()->hide();
                                                     // Checked before the screen is locked, so a failed
                                                     // load shows its toast even when the screen has been
                                                     // closed.
                                                     if (result.isFailure()) return communicationsErrorToast(result.error());
                                                     auto screen = weak.lock();
                                                     if (!screen) return;
                                                     // A reply without a payload counts as an empty list,
                                                     // with the same key the field starts with.
                                                     if (!result.value().data) return screen->setSettings({}, "ZV");
                                                     auto decoded = decodeAnnouncementsCenterSettings(*result.value().data);
                                                     // A payload that cannot be decoded leaves both lists
                                                     // and the key as they were.
                                                     if (decoded.isFailure()) return communicationsErrorToast(decoded.error());
                                                     screen->setSettings(decoded.value().settings, decoded.value().zvKey);
                                                 });
}

void AnnouncementsCenterSettingsController::sendChange() {
    // One change at a time: leaving again while one is sent waits for its answer.
    if (saving_) return;
    // Built from the full working copy and the key that came with the load, not just from the
    // entry that changed.
    auto change = announcementsCenterSettingsChange(newSettings_, zvKey_);
    if (!change) {
        std::cout << "Failed to initialize AnnouncementsCenterSettingsChangeRequest from AnnouncementsCenterSetting" << std::endl;
        return;
    }
    // Set only once a change could be built; the early return above would otherwise leave it true
    // and block later sends.
    saving_ = true;
    ActivityIndicatorView::shared()->show();
    std::weak_ptr<AnnouncementsCenterSettingsController> weak =
        std::static_pointer_cast<AnnouncementsCenterSettingsController>(shared_from_this());
    // A copy of what is being sent, because the switches may move before the answer comes. If on
    // was sent and the user has since chosen off, the server list becomes on, the working copy
    // stays off, and the next disappearance sends off.
    const auto sent = newSettings_;
    AnnouncementsCenterSettingsChangeService(std::move(*change))
        .request(announcementsSettingsQueue(), dispatch::Queue::main(),
                 [weak, sent](fnd::Result<AnnouncementsCenterSettingsChangeService::ResponseModel> result) {
                     ActivityIndicatorView::shared()->hide();
                     auto screen = weak.lock();
                     // Cleared before the result is judged, so after a failure the lists still
                     // differ and the next disappearance tries again.
                     if (screen) screen->saving_ = false;
                     if (result.isFailure()) return communicationsErrorToast(result.error());
                     // A reply that does not confirm the change keeps what the server had.
                     if (!result.value().data.value_or(false)) return communicationsToast(localizedString("general.error"), true);
                     communicationsToast(localizedString("settings_changed"), false);
                     if (screen) screen->settings_ = sent;
                 });
}

// The table has a single section holding the settings in order, so a cell's row is also its index
// in the working copy. The rows of no height keep this true: a team entry at index 2 sits in row
// 2.
void AnnouncementsCenterSettingsController::settingsCellDidToggle(AnnouncementsCenterSettingsCell& cell) {
    auto table = tableView.lock();
    if (!table) return;
    auto path = table->indexPathForCell(cell);
    // A cell the table no longer places has no path, and a row beyond the current list would index
    // past its end; both are ignored.
    if (!path || path->row() < 0 || path->row() >= static_cast<int>(newSettings_.size())) return;
    auto& setting = newSettings_[static_cast<std::size_t>(path->row())];
    setting.status = !setting.status;
    // Without this the source would keep the old status, and the cell would show it when
    // configured again.
    if (auto rows = std::static_pointer_cast<AnnouncementsCenterSettingsRows>(rows_)) rows->follow(newSettings_);
}

void AnnouncementsCenterSettingsController::adsBannerViewWithHeightDidChangeTo(double height) {
    auto table = tableView.lock();
    if (!table) return;
    // Leaves room to scroll the last row clear of the banner. A banner of 50 over a safe area of
    // 34 gives an inset of 84; with no view only the banner counts.
    table->contentInset.bottom = height + (view() ? view()->safeAreaInsets().bottom : 0);
}

} // namespace drovo
