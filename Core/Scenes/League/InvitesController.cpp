/*
 * Sends invitations to typed addresses and lists the ones still waiting, with a menu per row to
 * copy, share, resend or delete. The shared state is waitingInvites: an answer from a service
 * changes it first, then updateEmptyState and showWaitingInvites bring the views in line, in that
 * order. A tap on a row's menu travels from the cell through its delegate to the screen, which
 * finds the invite by the row's position. Requests put up the shared activity indicator and take
 * it down at the start of their callback, which runs on the main queue. Callbacks that need the
 * screen hold it weakly, so a late answer does not keep a closed one alive.
 */
#include "Core/Scenes/League/InvitesController.hpp"

#include "Core/Helper/StringMatches.hpp"
#include "Core/Helper/ErrorDescription.hpp"
#include "Core/Helper/LocalizedString.hpp"
#include "Core/Network/Services/InviteServices.hpp"
#include "Core/Scenes/League/LeagueFormFields.hpp"
#include "Core/View/Components/ActivityIndicatorView.hpp"
#include "Core/ViewControllers/Popups/GenericConfirmPopupController.hpp"
#include "Core/View/Components/LegacyToastView.hpp"
#include "Core/View/Components/RowsDataSource.hpp"
#include "Platform/UI/ActivityViewController.hpp"
#include "Platform/UI/AlertController.hpp"
#include "Platform/UI/AttributedString.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/Layer.hpp"
#include "Platform/UI/Pasteboard.hpp"
#include "Platform/UI/TableView.hpp"

namespace drovo {

namespace {

// Each invite's code and address, its menu reporting to the screen (which owns this source).
class WaitingInvitesRows : public RowsDataSource<WaitingInvitesCell, WaitingInvite> {
public:
    // The owner is captured by reference and used each time a cell is filled, so these rows must
    // not outlive the screen. viewDidLoad builds them before it asks for the list; the lists that
    // arrive later come in through showWaitingInvites.
    explicit WaitingInvitesRows(InvitesController& owner)
        : RowsDataSource([&owner](WaitingInvitesCell& cell, const WaitingInvite& invite) {
              if (auto label = cell.codeLabel.lock()) label->setText(invite.code);
              if (auto label = cell.mailLabel.lock()) label->setText(invite.email);
              // Set on each filling, because without a delegate the cell's menu button does
              // nothing.
              cell.delegate = &owner;
          }) {
        setSections({Section{0, owner.waitingInvites}});
    }
};

// isError is false just for the confirmations: code copied, invite sent, resent or deleted.
void invitesToast(const std::string& text, bool isError) { LegacyToastView::show(text, true, isError); }

// Common end of a failed list, send, resend or delete request. It touches no screen state, so it
// also works after the screen has gone.
void invitesFailure(const fnd::Error& error) { invitesToast(errorToastText(error), true); }

// Handed to each request as its first queue; the second is the main queue, because the callbacks
// change views.
dispatch::QueuePtr invitesWorkQueue() { return dispatch::Queue::global(dispatch::QoS::utility); }

} // namespace

// ---- cell

WaitingInvitesCell::WaitingInvitesCell() : ui::TableViewCell(ui::TableViewCellStyle::defaultStyle, reuseIdentifier) {
    // Code and address fill y 8 to 48 and the menu button y 12 to 44, so both are centred on 28.
    // The button ends at x 374, which leaves 16 at the right of the 390 wide table.
    auto code = std::make_shared<ui::Label>(ui::Rect{16, 8, 280, 20});
    code->accessibilityIdentifier = "WaitingInvites.code";
    auto mail = std::make_shared<ui::Label>(ui::Rect{16, 30, 280, 18});
    mail->accessibilityIdentifier = "WaitingInvites.mail";
    auto menu = std::make_shared<ui::Button>(ui::Rect{330, 12, 44, 32});
    menu->accessibilityIdentifier = "WaitingInvites.menu";
    // No shared pointer to the cell exists yet while its constructor runs, so the action captures
    // plain this. The button lies in the cell's own content view and is meant to live no longer
    // than the cell.
    menu->addAction(ui::touchUpInside, [this](ui::Control&) { menuButtonTapped(); });
    contentView()->addSubview(code);
    contentView()->addSubview(mail);
    contentView()->addSubview(menu);
    // The content view keeps the three views alive; these members are weak and have to be locked
    // before use.
    codeLabel = code;
    mailLabel = mail;
    menuButton = menu;
}

// Passes the cell and not an invite: the cell does not know which invite it shows, and the screen
// works that out from its current row.
void WaitingInvitesCell::menuButtonTapped() {
    if (delegate) delegate->waitingInvitesCellDidTapMenu(*this);
}

// ---- screen

InvitesController::InvitesController() = default;
InvitesController::~InvitesController() = default;

// The first string of an entry is the key that handleMenuItem compares, so a renamed key must
// change in both places. "deleteInvite" is also compared in waitingInvitesCellDidTapMenu, to give
// that entry its destructive style. The order here is the order on the sheet.
std::vector<InviteMenuItem> InvitesController::inviteMenuItems() {
    return {{"copyCode", localizedString("copy_code"), "Copia"},
            {"shareCode", localizedString("share_code"), "Condividi"},
            {"resendInvite", localizedString("resend_invite"), "InviaInvito"},
            {"deleteInvite", localizedString("delete_invite"), "ChiudiCircle"}};
}

// Looks at the form of the address alone; sendInvite uses it to refuse a mistyped one before
// making a request.
bool InvitesController::isValidInviteEmail(const std::string& text) {
    return isEmailFormat(text);
}

// Fixed frames for a 390 by 700 root. The field spans x 16 to 286 and the button 294 to 374, which
// leaves a gap of 8 and a margin of 16. The table starts at 76, 16 below the field, and its height
// of 624 takes it down to 700.
void InvitesController::loadView() {
    auto root = std::make_shared<ui::View>(ui::Rect{0, 0, 390, 700});
    root->setBackgroundColor(ui::Color::white());
    auto field = makeLeagueFormField("Invites.email", "invite_mail_placeholder", {16, 16, 270, 44});
    auto send = std::make_shared<ui::Button>(ui::Rect{294, 16, 80, 44});
    send->accessibilityIdentifier = "Invites.send";
    send->setTitle(localizedString("invite_send"));
    auto table = std::make_shared<ui::TableView>(ui::Rect{0, 76, 390, 624}, ui::TableViewStyle::plain);
    table->accessibilityIdentifier = "Invites.table";
    auto noData = std::make_shared<ui::Label>(ui::Rect{16, 120, 358, 40});
    noData->accessibilityIdentifier = "Invites.noData";
    noData->setText(localizedString("invites_empty"));
    // The empty-list label goes in after the table because their frames overlap. Neither is hidden
    // here; updateEmptyState picks one of them once a list has arrived.
    for (const auto& v : {std::shared_ptr<ui::View>(field), std::shared_ptr<ui::View>(send),
                          std::shared_ptr<ui::View>(table), std::shared_ptr<ui::View>(noData)})
        root->addSubview(v);
    textField = field;
    sendButton = send;
    tableView = table;
    noDataLabel = noData;
    setView(root);
}

void InvitesController::viewDidLoad() {
    BaseXIBController::viewDidLoad();
    // shared_from_this needs the screen to be owned by a shared_ptr already. The handlers below
    // are stored in views that the screen itself owns, so a strong capture would form a cycle and
    // keep the screen from being freed.
    std::weak_ptr<InvitesController> weak = std::static_pointer_cast<InvitesController>(shared_from_this());
    if (auto field = textField.lock()) {
        field->layer().borderColor = ui::Color(236 / 255.0, 237 / 255.0, 241 / 255.0);
        field->layer().borderWidth = 1;
        // An empty view 8 wide at the left edge serves as padding, so the text does not touch the
        // border.
        field->leftView = std::make_shared<ui::View>(ui::Rect{0, 0, 8, 8});
        field->leftViewMode = ui::TextFieldViewMode::always;
        auto link = std::make_shared<LeagueFieldReturnLink>();
        link->onReturn = [weak](ui::TextField&) {
            if (auto screen = weak.lock()) screen->sendInvite();
        };
        field->delegate = link;
        // Kept in a member so that the link lives as long as the screen and the return key goes on
        // sending the invite.
        fieldLink_ = link;
    }
    if (auto send = sendButton.lock()) {
        send->addAction(ui::touchUpInside, [weak](ui::Control&) {
            if (auto screen = weak.lock()) screen->sendInvite();
        });
    }
    if (auto table = tableView.lock()) {
        // The class has to be registered before rows are shown, since the table makes its cells
        // from this reuse identifier.
        table->registerClass<WaitingInvitesCell>(WaitingInvitesCell::reuseIdentifier);
        // An empty footer keeps a plain table from drawing separator lines below the last real
        // row.
        table->setTableFooterView(std::make_shared<ui::View>());
        rows_ = std::make_shared<WaitingInvitesRows>(*this);
        table->setDataSource(rows_);
    }
    loadWaitingInvites();
}

// Fetches the whole list and replaces the old one. It runs when the view has loaded, after a sent
// invite, and after a deletion whose row could not be found.
void InvitesController::loadWaitingInvites() {
    ActivityIndicatorView::shared()->show(false);
    std::weak_ptr<InvitesController> weak = std::static_pointer_cast<InvitesController>(shared_from_this());
    WaitingInvitesService().request(invitesWorkQueue(), dispatch::Queue::main(),
                                    [weak](fnd::Result<WaitingInvitesService::ResponseModel> result) {
                                        // Comes before the returns below, so the indicator goes
                                        // away on failure, on an answer without data and when the
                                        // screen is gone.
                                        ActivityIndicatorView::shared()->hide();
                                        if (result.isFailure()) return invitesFailure(result.error());
                                        auto screen = weak.lock();
                                        // An answer without data leaves the current list and its
                                        // rows as they are.
                                        if (!screen || !result.value().data) return;
                                        screen->waitingInvites = *result.value().data;
                                        screen->updateEmptyState();
                                        screen->showWaitingInvites();
                                    });
}

void InvitesController::showWaitingInvites() {
    auto table = tableView.lock();
    if (!table) return;
    // The cast is unchecked, so rows_ must hold nothing but a WaitingInvitesRows. While rows_ is
    // still null, before viewDidLoad has set it, the table is just told to reload.
    if (auto rows = std::static_pointer_cast<WaitingInvitesRows>(rows_)) rows->show(*table, waitingInvites);
    else table->reloadData();
}

// Label and table take turns. With no invites the label gets hidden = false and the table hidden =
// true; with three invites it is the other way round. It reads waitingInvites, so call it after
// changing the list.
void InvitesController::updateEmptyState() {
    auto label = noDataLabel.lock();
    auto table = tableView.lock();
    if (!label || !table) return;
    label->setHidden(!waitingInvites.empty());
    table->setHidden(!label->isHidden());
}

// Shared by the send button and the keyboard's return key. The text is tested and sent exactly as
// typed, without trimming.
void InvitesController::sendInvite() {
    auto field = textField.lock();
    if (!field) return;
    const std::string email = field->text();
    // A refused address leaves the text and the keyboard in place, so the user can correct it at
    // once.
    if (!isValidInviteEmail(email)) return invitesToast(localizedString("invalid_email"), true);
    field->resignFirstResponder();
    ActivityIndicatorView::shared()->show(false);
    std::weak_ptr<InvitesController> weak = std::static_pointer_cast<InvitesController>(shared_from_this());
    SendInviteService(email).request(invitesWorkQueue(), dispatch::Queue::main(),
                                     [weak](fnd::Result<SendInviteService::ResponseModel> result) {
                                         ActivityIndicatorView::shared()->hide();
                                         if (result.isFailure()) return invitesFailure(result.error());
                                         // Without data the send is not confirmed: no toast
                                         // appears and the address stays in the field.
                                         if (!result.value().data) return;
                                         // Shown before the screen is locked, so the user learns
                                         // of the sent invite even after leaving.
                                         invitesToast(localizedString("invite_sent"), false);
                                         auto screen = weak.lock();
                                         if (!screen) return;
                                         if (auto shown = screen->textField.lock()) shown->setText(std::string());
                                         // The new invite's code and id are not taken from this
                                         // answer, so the list is fetched again to get its row.
                                         screen->loadWaitingInvites();
                                     });
}

void InvitesController::waitingInvitesCellDidTapMenu(WaitingInvitesCell& cell) {
    auto table = tableView.lock();
    if (!table) return;
    // The row is looked up at the moment of the tap, because a table reuses its cells and a cell's
    // row can change.
    auto path = table->indexPathForCell(cell);
    // Guards the index below against a table and list that differ in length: with two invites,
    // rows 0 and 1 pass and row 2 is dropped.
    if (!path || path->row() < 0 || path->row() >= static_cast<int>(waitingInvites.size())) return;
    // A copy, because the sheet's actions run later, when a reload or deletion may have changed
    // waitingInvites.
    const WaitingInvite invite = waitingInvites[static_cast<std::size_t>(path->row())];
    // The invitation's menu as a sheet of its entries, titled with the address.
    auto sheet = std::make_shared<ui::AlertController>(
        invite.email.empty() ? std::nullopt : std::optional<std::string>(invite.email), std::nullopt,
        ui::AlertController::Style::actionSheet);
    std::weak_ptr<InvitesController> weak = std::static_pointer_cast<InvitesController>(shared_from_this());
    for (const auto& item : inviteMenuItems()) {
        const bool destructive = item.identifier == "deleteInvite";
        sheet->addAction(item.title, destructive ? ui::AlertAction::Style::destructive : ui::AlertAction::Style::defaultStyle,
                         [weak, identifier = item.identifier, invite](ui::AlertAction&) {
                             // With the screen gone, copying still works, as it needs just the
                             // code; the other entries have to present something or start a
                             // request from the screen and do nothing.
                             if (auto screen = weak.lock()) screen->handleMenuItem(identifier, invite);
                             else if (identifier == "copyCode") {
                                 ui::Pasteboard::general().setString(invite.code);
                                 invitesToast(localizedString("code_copied"), false);
                             }
                         });
    }
    present(sheet, true);
}

// Carries out one menu entry; an identifier that matches no branch does nothing.
void InvitesController::handleMenuItem(const std::string& identifier, const WaitingInvite& invite) {
    if (identifier == "copyCode") {
        ui::Pasteboard::general().setString(invite.code);
        invitesToast(localizedString("code_copied"), false);
    } else if (identifier == "shareCode") {
        // Message and code are joined with nothing between them, so a space or line break has to
        // be part of the localized text.
        auto share = std::make_shared<ui::ActivityViewController>(
            std::vector<ui::ActivityItem>{localizedString("share_code_message") + invite.code});
        present(share, true);
    } else if (identifier == "resendInvite") {
        ActivityIndicatorView::shared()->show(false);
        // Resending does not touch the list, so the callback needs neither the screen nor a reload
        // and captures nothing.
        ResendInviteService(invite.email, invite.code, invite.id)
            .request(invitesWorkQueue(), dispatch::Queue::main(), [](fnd::Result<ResendInviteService::ResponseModel> result) {
                ActivityIndicatorView::shared()->hide();
                if (result.isFailure()) return invitesFailure(result.error());
                if (result.value().data) invitesToast(localizedString("invite_resent"), false);
            });
    } else if (identifier == "deleteInvite") {
        showDeleteConfirmation(invite);
    }
}

// Starts no request itself: the deletion hangs on the popup's completionBlock, and if no popup can
// be made the invite stays.
void InvitesController::showDeleteConfirmation(const WaitingInvite& invite) {
    auto popup = GenericConfirmPopupController::instantiate();
    if (!popup) return;
    popup->configuration = ConfirmPopupConfiguration{std::nullopt,
                                                     ui::AttributedString(localizedString("delete_invite_confirm")),
                                                     ConfirmPopupConfiguration::DefaultButton::right, std::nullopt};
    std::weak_ptr<InvitesController> weak = std::static_pointer_cast<InvitesController>(shared_from_this());
    // The invite is copied into the block, since the reference passed in may no longer be valid
    // when the popup finishes.
    popup->completionBlock = [weak, invite] {
        if (auto screen = weak.lock()) screen->deleteInvite(invite);
    };
    present(popup, true);
}

// Removes the row after the service has confirmed, not before, so a failed request leaves the list
// untouched.
void InvitesController::deleteInvite(const WaitingInvite& invite) {
    ActivityIndicatorView::shared()->show(false);
    std::weak_ptr<InvitesController> weak = std::static_pointer_cast<InvitesController>(shared_from_this());
    const std::int64_t id = invite.id;
    DeleteInviteService(id).request(invitesWorkQueue(), dispatch::Queue::main(),
                                    [weak, id](fnd::Result<DeleteInviteService::ResponseModel> result) {
                                        ActivityIndicatorView::shared()->hide();
                                        if (result.isFailure()) return invitesFailure(result.error());
                                        if (!result.value().data) return;
                                        invitesToast(localizedString("invite_deleted"), false);
                                        auto screen = weak.lock();
                                        if (!screen) return;
                                        auto& rows = screen->waitingInvites;
                                        // Searched by id and not by a remembered row, because the
                                        // list may have been replaced while the request ran. With
                                        // ids 4, 7 and 9, deleting 7 leaves 4 and 9 without
                                        // another fetch; if 7 is not found, the list is loaded
                                        // anew.
                                        auto found = std::find_if(rows.begin(), rows.end(),
                                                                  [id](const WaitingInvite& w) { return w.id == id; });
                                        if (found == rows.end()) return screen->loadWaitingInvites();
                                        rows.erase(found);
                                        screen->updateEmptyState();
                                        screen->showWaitingInvites();
                                    });
}

} // namespace drovo
