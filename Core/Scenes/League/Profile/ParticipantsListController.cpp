/*
 * Loads the accepted invitations, turns them into rows with buildParticipants and shows them in a
 * table whose cells size themselves. The first load and the pull share loadAcceptedInvites, and
 * its answer updates the screen's lists before the data source in rows_. The table is set up once,
 * from whichever of viewDidLoad and viewDidLayoutSubviews first finds it, and before the first
 * request goes out. Cells are built once and refilled by configure, so each field has to be set
 * for each row.
 */
#include "Core/Scenes/League/Profile/ParticipantsListController.hpp"
#include "Core/Helper/ToastPresenter.hpp"

#include "Core/Helper/Text/ErrorDescription.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Manager/ConfigurationValues.hpp"
#include "Core/Network/Services/League/InviteServices.hpp"
#include "Core/View/Components/Helpers/ViewHelpers.hpp"
#include "Core/View/Components/Lists/RowsDataSource.hpp"
#include "Core/View/Components/Style/LatoFont.hpp"
#include "Core/View/Layout.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Pictoran/ImageDownloader.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/RefreshControl.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/TableView.hpp"

namespace drovo {

namespace participants_list_detail {

std::shared_ptr<ui::Label> participantsLabel(ui::Identifier::Set identifier, ui::Font font) {
    auto label = std::make_shared<ui::Label>();
    label->accessibilityIdentifier = std::move(identifier);
    label->font = std::move(font);
    label->textColor = ui::Color(25 / 255.0, 28 / 255.0, 36 / 255.0);
    return label;
}

// The rows shown: the screen's participants when the table was set up, then at every answer.
class ParticipantsRows : public RowsDataSource<ParticipantsCell, Participant> {
public:
    // Copies the owner's list into a single section, so later changes to the owner's participants
    // reach the table only through show().
    explicit ParticipantsRows(const ParticipantsListController& owner) { setSections({Section{0, owner.participants}}); }
};

} // namespace participants_list_detail

// Builds the fixed view tree; configure puts in the data. The content view owns the views, and the
// members set at the end are weak references to them.
ParticipantsCell::ParticipantsCell() : ui::TableViewCell(ui::TableViewCellStyle::defaultStyle, reuseIdentifier) {
    auto& content = *contentView();
    auto logo = std::make_shared<pictoran::DownloadableImageView>();
    logo->accessibilityIdentifier = "Participants.logo";
    auto team = participants_list_detail::participantsLabel("Participants.team", latoFont(LatoFace::bold, 16));
    auto user = participants_list_detail::participantsLabel("Participants.user", latoFont(LatoFace::medium, 14));
    auto mail = participants_list_detail::participantsLabel("Participants.mail", latoFont(LatoFace::medium, 13));
    auto admin = std::make_shared<ui::ImageView>();
    admin->accessibilityIdentifier = "Participants.admin";
    admin->contentMode = ui::ContentMode::scaleAspectFit;
    // Wraps caption and name together, so that hiding this one view removes both.
    auto secondView = std::make_shared<ui::View>();
    // The second manager under a caption of his own, so his name does not read
    // as a line of the first manager's.
    auto secondCaption =
        participants_list_detail::participantsLabel("Participants.secondManagerCaption", latoFont(LatoFace::medium, 13));
    secondCaption->setText("Vice allenatore:");
    secondCaption->textColor = ui::Color(102 / 255.0, 112 / 255.0, 128 / 255.0);
    // Hugging and compression resistance are both required, so the caption keeps its natural width
    // and the name beside it takes up any stretching or shortening.
    secondCaption->setContentHuggingPriority(ui::LayoutPriority::required, ui::LayoutConstraintAxis::horizontal);
    secondCaption->setContentCompressionResistancePriority(ui::LayoutPriority::required, ui::LayoutConstraintAxis::horizontal);
    auto second = participants_list_detail::participantsLabel("Participants.secondManager", latoFont(LatoFace::medium, 13));
    auto secondRow = layout::row(4, {secondCaption, second});
    layout::fill(secondRow, *secondView);
    secondView->setHidden(true);
    // The texts one under the other beside the logo; a hidden second manager takes no room.
    auto texts = layout::column(2, {team, user, mail, secondView});
    for (const auto& v : std::initializer_list<std::shared_ptr<ui::View>>{logo, texts, admin}) {
        v->translatesAutoresizingMaskIntoConstraints = false;
        content.addSubview(v);
    }
    // Logo and texts each push the cell's bottom edge down, and the taller one decides the height.
    // The logo alone needs 12 + 40 + 12 = 64 points; texts 70 points high need 8 + 70 + 8 = 86, so
    // the cell grows to 86. The badge ends at 12 + 24 = 36 and never matters.
    layout::activate({
        layout::edgesTo(*logo, content, {12, 16, 0, 0}, layout::edges::top | layout::edges::leading),
        layout::sizeOf(*logo, 40, 40),
        layout::atLeast(content.bottomAnchor(), logo->bottomAnchor(), 12),
        layout::after(*texts, *logo, 8),
        layout::edgesTo(*texts, content, {8, 0, 0, 0}, layout::edges::top),
        layout::atLeast(content.bottomAnchor(), texts->bottomAnchor(), 8),
        layout::after(*admin, *texts, 8),
        layout::edgesTo(content, *admin, {0, 0, 0, -16}, layout::edges::trailing),
        layout::edgesTo(*admin, content, {12, 0, 0, 0}, layout::edges::top),
        layout::sizeOf(*admin, 24, 24),
    });
    teamNameLabel = team;
    teamLogoImageView = logo;
    userNameLabel = user;
    mailLabel = mail;
    adminImageView = admin;
    secondManagerLabel = second;
    secondManagerView = secondView;
}

// Writes both outcomes of every choice, shown or hidden, text or none, so a reused cell keeps
// nothing from its previous row.
void ParticipantsCell::configure(const Participant& participant) {
    const auto& first = participant.firstParticipant;
    if (auto label = teamNameLabel.lock()) label->setText(first.teamName);
    if (auto logo = teamLogoImageView.lock())
        logo->fetchImage(ConfigurationValues::shared().string(ConfigurationKey::teamLogoBaseUrl) + first.logo,
                         pictoran::ImageDownloader::shared());
    if (auto label = userNameLabel.lock()) label->setText(first.userName);
    if (auto label = mailLabel.lock()) label->setText(first.email);
    if (auto view = secondManagerView.lock()) view->setHidden(!participant.secondParticipant);
    if (auto label = secondManagerLabel.lock())
        label->setText(participant.secondParticipant ? std::optional<std::string>(participant.secondParticipant->userName)
                                                     : std::nullopt);
    if (auto image = adminImageView.lock()) {
        // The main administrator's icon takes precedence: with both flags set, super_admin.icon is
        // shown.
        image->image = first.superAdmin ? ui::Image::named("super_admin.icon")
                       : first.admin    ? ui::Image::named("admin.icon")
                                        : nullptr;
        // A plain participant shows no badge, not an empty picture.
        image->setHidden(!first.superAdmin && !first.admin);
    }
}

// Resets the second manager's view and the logo, whose image is fetched rather than set directly.
// The labels and the badge need no reset, as configure overwrites them.
void ParticipantsCell::prepareForReuse() {
    ui::TableViewCell::prepareForReuse();
    if (auto view = secondManagerView.lock()) view->setHidden(true);
    if (auto logo = teamLogoImageView.lock()) logo->prepareForReuse();
}

// The refresh control exists from construction, so loading can start and stop it without asking
// whether the table is there.
ParticipantsListController::ParticipantsListController() : refreshControl(std::make_shared<ui::RefreshControl>()) {}
ParticipantsListController::~ParticipantsListController() = default;

void ParticipantsListController::loadView() {
    auto root = std::make_shared<ui::View>();
    root->setBackgroundColor(ui::Color::white());
    auto table = std::make_shared<ui::TableView>(ui::Rect{}, ui::TableViewStyle::plain);
    table->accessibilityIdentifier = "Participants.table";
    table->setBackgroundColor(ui::Color::white());
    // The height comes from the cell's constraints; 72 is only an estimate for rows not yet
    // measured.
    table->rowHeight = ui::TableView::automaticDimension;
    table->estimatedRowHeight = 72;
    layout::fill(table, *root);
    tableView = table;
    setView(root);
}

// Setup comes before loading, so that the data source and the refresh control are attached when
// the answer arrives.
void ParticipantsListController::viewDidLoad() {
    BaseXIBController::viewDidLoad();
    setupTableView();
    loadAcceptedInvites();
}

// Runs at each layout pass, as a second chance for a table that was not there in viewDidLoad; once
// setup is done the call returns at once.
void ParticipantsListController::viewDidLayoutSubviews() {
    BaseXIBController::viewDidLayoutSubviews();
    setupTableView();
}

void ParticipantsListController::setupTableView() {
    if (tableSetUp_) return;
    auto table = tableView.lock();
    if (!table) return;
    // Set only after the table has been found, so an attempt without one can be repeated. Without
    // the flag each layout pass would add another pull action, and a single pull would then send
    // several requests.
    tableSetUp_ = true;
    table->registerClass<ParticipantsCell>(ParticipantsCell::reuseIdentifier);
    table->setTableFooterView(std::make_shared<ui::View>());
    rows_ = std::make_shared<participants_list_detail::ParticipantsRows>(*this);
    table->setDataSource(rows_);
    table->setRefreshControl(refreshControl);
    // The screen owns the refresh control, so a strong capture in its action would form a cycle.
    std::weak_ptr<ParticipantsListController> weak = std::static_pointer_cast<ParticipantsListController>(shared_from_this());
    refreshControl->addAction(ui::valueChanged, [weak](ui::Control&) {
        if (auto screen = weak.lock()) screen->loadAcceptedInvites();
    });
}

// Shows the spinner for the first load as well as for a pull. The weak capture lets the screen go
// away while the request is running.
void ParticipantsListController::loadAcceptedInvites() {
    refreshControl->beginRefreshing();
    std::weak_ptr<ParticipantsListController> weak = std::static_pointer_cast<ParticipantsListController>(shared_from_this());
    AcceptedInvitesService().request(
        dispatch::Queue::global(dispatch::QoS::utility), dispatch::Queue::main(),
        [weak](fnd::Result<AcceptedInvitesService::ResponseModel> result) {
            // Comes before the screen is locked, so the error toast appears even if the screen has
            // closed meanwhile.
            if (result.isFailure()) ToastPresenter::shared()->show(errorToastText(result.error()), ToastStyle::legacyError);
            auto screen = weak.lock();
            if (!screen) return;
            // A failure, or a success without data, leaves the rows as they were; an empty list
            // does replace them and clears the table.
            if (result.isSuccess() && result.value().data) {
                screen->acceptedInvites = *result.value().data;
                screen->participants = buildParticipants(screen->acceptedInvites);
                if (auto table = screen->tableView.lock()) {
                    // The cast is unchecked and relies on setupTableView being the only place that
                    // assigns rows_, with exactly this type. Before setup rows_ is null and the
                    // table is merely reloaded.
                    if (auto rows = std::static_pointer_cast<participants_list_detail::ParticipantsRows>(screen->rows_))
                        rows->show(*table, screen->participants);
                    else table->reloadData();
                }
            }
            // Reached after success and failure alike, so the spinner does not go on turning when
            // a load fails.
            if (screen->refreshControl->isRefreshing()) screen->refreshControl->endRefreshing();
        });
}

} // namespace drovo
