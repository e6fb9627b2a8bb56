/*
 * Builds and runs the screen that invites people by e-mail and manages the invitations still
 * waiting. The vector waitingInvites is the shared state: loading replaces it, deleting removes
 * one entry, and each change is followed by updateEmptyState and then showWaitingInvites, which
 * copy it to the views. Requests get a utility queue for work and the main queue for the reply,
 * because replies touch views. Their callbacks hold the screen weakly, so a reply arriving after
 * it has closed finds no screen to change. A failed send leaves an UnsettledWrite under its
 * address, and later sends to that address go through it.
 */
#include "Core/Scenes/League/Profile/InvitesController.hpp"
#include "Core/Helper/ToastPresenter.hpp"

#include <functional>
#include <set>

#include "Core/Helper/InstagramStoriesActivity.hpp"
#include "Core/Helper/Text/ErrorDescription.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Helper/Text/StringMatches.hpp"
#include "Core/Network/Services/League/InviteServices.hpp"
#include "Core/Network/UnsettledWrite.hpp"
#include "Core/Scenes/League/LeagueFormFields.hpp"
#include "Core/View/Components/Feedback/ActivityIndicatorView.hpp"
#include "Core/View/Components/Lists/RowsDataSource.hpp"
#include "Core/View/Components/Style/LatoFont.hpp"
#include "Core/View/Layout.hpp"
#include "Core/ViewControllers/Base/BottomMenuViewModel.hpp"
#include "Core/ViewControllers/BottomMenu/BottomMenuController.hpp"
#include "Core/ViewControllers/BottomMenu/BottomMenuItem.hpp"
#include "Core/ViewControllers/Popups/GenericConfirmPopupController.hpp"
#include "Platform/UI/ActivityViewController.hpp"
#include "Platform/UI/AttributedString.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/Layer.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/Pasteboard.hpp"
#include "Platform/UI/TableView.hpp"

namespace drovo {

namespace {

// Each invite's code and address, its menu reporting to the screen (which owns this source).
class WaitingInvitesRows : public RowsDataSource<WaitingInvitesCell, WaitingInvite> {
public:
    // Fills a cell from one invite and starts from the screen's current list. Later lists arrive
    // through show, called from showWaitingInvites, so changing waitingInvites alone does not
    // change the rows.
    explicit WaitingInvitesRows(InvitesController& owner)
        : RowsDataSource([&owner](WaitingInvitesCell& cell, const WaitingInvite& invite) {
              if (auto label = cell.codeLabel.lock()) label->setText(invite.code);
              if (auto label = cell.mailLabel.lock()) label->setText(invite.email);
              // Set again on each fill, so a reused cell reports to this screen too. The pointer
              // is raw and owns nothing.
              cell.delegate = &owner;
          }) {
        setSections({Section{0, owner.waitingInvites}});
    }
};

// Shared by the successes and failures of this screen, with isError choosing the style. It needs
// no controller, so callbacks can use it after the screen has closed.
void invitesToast(const std::string& text, bool isError) {
    ToastPresenter::shared()->show(text, isError ? ToastStyle::legacyError : ToastStyle::legacySuccess);
}

void invitesFailure(const fnd::Error& error) { invitesToast(errorToastText(error), true); }

// Passed as the first queue of each request here, keeping that work off the main queue. The second
// argument is always the main queue, where the callbacks may touch views and waitingInvites.
dispatch::QueuePtr invitesWorkQueue() { return dispatch::Queue::global(dispatch::QoS::utility); }

} // namespace

// ---- cell

WaitingInvitesCell::WaitingInvitesCell() : ui::TableViewCell(ui::TableViewCellStyle::defaultStyle, reuseIdentifier) {
    auto& content = *contentView();
    auto code = std::make_shared<ui::Label>();
    code->accessibilityIdentifier = "WaitingInvites.code";
    code->font = latoFont(LatoFace::bold, 15);
    code->textColor = leagueFormInk();
    auto mail = std::make_shared<ui::Label>();
    mail->accessibilityIdentifier = "WaitingInvites.mail";
    mail->font = latoFont(LatoFace::medium, 13);
    mail->textColor = leagueFormInk();
    auto menu = std::make_shared<ui::Button>();
    menu->accessibilityIdentifier = "WaitingInvites.menu";
    menu->setImage(ui::Image::named("markets_more_icon"));
    menu->setTintColor(leagueFormInk());
    // Goes through menuButtonTapped, which reads delegate at the moment of the tap. The delegate
    // is still null while the cell is being constructed and is set when the row is filled.
    menu->addAction(ui::touchUpInside, [this](ui::Control&) { menuButtonTapped(); });
    for (const auto& v : std::initializer_list<std::shared_ptr<ui::View>>{code, mail, menu}) {
        v->translatesAutoresizingMaskIntoConstraints = false;
        content.addSubview(v);
    }
    // The vertical chain from the top edge to the address gives the row its height: 8 above the
    // code, 2 between the labels and at least 8 below the address. The table's automatic row
    // height depends on this chain being complete. The menu is centred on the row and adds no link
    // to the chain.
    layout::activate({
        layout::edgesTo(*code, content, {8, 16, 0, 0}, layout::edges::top | layout::edges::leading),
        layout::below(*mail, *code, 2),
        layout::edgesTo(*mail, *code, {}, layout::edges::sides),
        layout::atLeast(content.bottomAnchor(), mail->bottomAnchor(), 8),
        layout::after(*menu, *code, 8),
        layout::edgesTo(content, *menu, {0, 0, 0, -16}, layout::edges::trailing),
        layout::edgesTo(*menu, content, {}, layout::edges::centerY),
        layout::sizeOf(*menu, 44, 32),
    });
    // The members are weak and the content view owns the three subviews, so readers lock them
    // before use.
    codeLabel = code;
    mailLabel = mail;
    menuButton = menu;
}

// Passes the cell rather than an invite, since the cell keeps no record of which one it shows. The
// screen finds the row from the cell's place in the table. With no delegate set, a tap does
// nothing.
void WaitingInvitesCell::menuButtonTapped() {
    if (delegate) delegate->waitingInvitesCellDidTapMenu(*this);
}

// ---- screen

InvitesController::InvitesController() = default;
// Defined here, where UnsettledWrite.hpp is included. The header only forward-declares
// UnsettledWrite, and the unique_ptr values in unsettledSends_ need the complete type to be
// destroyed.
InvitesController::~InvitesController() = default;

// The first argument of each entry is the identifier that handleMenuItem compares, so the two must
// change together. An identifier with no branch there closes the menu without any effect. Only the
// delete entry passes its own colour.
BottomMenuItems InvitesController::inviteMenuItems() {
    auto entry = [](const char* identifier, const char* titleKey, const char* image,
                    std::optional<ui::Color> color = std::nullopt) -> BottomMenuItemPtr {
        return std::make_shared<BottomMenuItem>(identifier, localizedString(titleKey), ui::Image::named(image), color);
    };
    return {entry("copyCode", "copy_code", "Copia"), entry("shareCode", "share_code", "Condividi"),
            entry("resendInvite", "resend_invite", "InviaInvito"),
            entry("deleteInvite", "delete_invite", "ChiudiCircle", ui::Color(225 / 255.0, 88 / 255.0, 77 / 255.0))};
}

bool InvitesController::isValidInviteEmail(const std::string& text) { return isEmailFormat(text); }

void InvitesController::loadView() {
    auto root = std::make_shared<ui::View>();
    root->setBackgroundColor(ui::Color::white());
    auto field = makeLeagueFormField("Invites.email", "invite_mail_placeholder", {});
    field->textColor = leagueFormInk();
    auto send = makeLeagueMainButton("Invites.send", localizedString("invite_send"));
    // Its title keeps clear of the rounded edges.
    send->contentEdgeInsets = {0, 14, 0, 14};
    auto table = std::make_shared<ui::TableView>(ui::Rect{}, ui::TableViewStyle::plain);
    table->accessibilityIdentifier = "Invites.table";
    table->setBackgroundColor(ui::Color::white());
    table->rowHeight = ui::TableView::automaticDimension;
    table->estimatedRowHeight = 56;
    auto noData = std::make_shared<ui::Label>();
    noData->accessibilityIdentifier = "Invites.noData";
    noData->numberOfLines = 0;
    noData->textAlignment = ui::TextAlignment::center;
    noData->font = latoFont(LatoFace::medium, 15);
    noData->textColor = leagueFormInk();
    noData->setText(localizedString("invites_empty"));
    for (const auto& v : std::initializer_list<std::shared_ptr<ui::View>>{field, send, table, noData}) {
        v->translatesAutoresizingMaskIntoConstraints = false;
        root->addSubview(v);
    }
    // The address and its button on one line, the invites under them.
    send->setContentHuggingPriority(ui::LayoutPriority::required, ui::LayoutConstraintAxis::horizontal);
    // Hugging and resistance are both required, so the button keeps the width of its title and the
    // text field takes up or gives away the rest of the line. A longer translation therefore
    // narrows the field and does not cut the title.
    send->setContentCompressionResistancePriority(ui::LayoutPriority::required, ui::LayoutConstraintAxis::horizontal);
    // At least 80 wide, short of required: a tab laid out before it has its
    // width (none yet) breaks nothing.
    auto sendWidth = layout::atLeast(send->widthAnchor(), 80);
    sendWidth->priority = 999;
    layout::activate({
        layout::safeEdgesTo(*field, *root, {16, 0, 0, 0}, layout::edges::top),
        layout::edgesTo(*field, *root, {0, 16, 0, 0}, layout::edges::leading),
        layout::heightOf(*field, 44),
        layout::after(*send, *field, 8),
        layout::edgesTo(*root, *send, {0, 0, 0, -16}, layout::edges::trailing),
        layout::edgesTo(*send, *field, {}, layout::edges::top),
        layout::heightOf(*send, 44),
        sendWidth,
        layout::below(*table, *field, 16),
        layout::edgesTo(*table, *root, {}, layout::edges::sides),
        layout::safeEdgesTo(*table, *root, {}, layout::edges::bottom),
        layout::edgesTo(*noData, *table, {28, 0, 0, 0}, layout::edges::top),
        layout::edgesTo(*noData, *root, {0, 16, 0, 0}, layout::edges::leading),
        layout::edgesTo(*root, *noData, {0, 0, 0, -16}, layout::edges::trailing),
    });
    // These members are weak. The views live on because root holds them as subviews and setView
    // hands root to the controller.
    textField = field;
    sendButton = send;
    tableView = table;
    noDataLabel = noData;
    setView(root);
}

void InvitesController::viewDidLoad() {
    BaseXIBController::viewDidLoad();
    // shared_from_this works only once a shared_ptr owns the controller, so the screen must be
    // created through one, and this cannot move into the constructor. The handlers below keep the
    // weak pointer, since they are stored in views and links that the screen itself holds.
    std::weak_ptr<InvitesController> weak = std::static_pointer_cast<InvitesController>(shared_from_this());
    if (auto field = textField.lock()) {
        field->layer().borderColor = ui::Color(236 / 255.0, 237 / 255.0, 241 / 255.0);
        field->layer().borderWidth = 1;
        // An empty view 8 wide at the leading side keeps the text off the border drawn above.
        field->leftView = std::make_shared<ui::View>(ui::Rect{0, 0, 8, 8});
        field->leftViewMode = ui::TextFieldViewMode::always;
        auto link = std::make_shared<LeagueFieldReturnLink>();
        link->onReturn = [weak](ui::TextField&) {
            if (auto screen = weak.lock()) screen->sendInvite();
        };
        field->delegate = link;
        // Keeps the link alive as long as the screen, whatever hold the field's delegate has on
        // it. rows_ does the same for the table's data source.
        fieldLink_ = link;
    }
    if (auto send = sendButton.lock()) {
        send->addAction(ui::touchUpInside, [weak](ui::Control&) {
            if (auto screen = weak.lock()) screen->sendInvite();
        });
    }
    if (auto table = tableView.lock()) {
        // The cell class must be registered under its identifier before the data source is asked
        // for a first cell.
        table->registerClass<WaitingInvitesCell>(WaitingInvitesCell::reuseIdentifier);
        table->setTableFooterView(std::make_shared<ui::View>());
        rows_ = std::make_shared<WaitingInvitesRows>(*this);
        table->setDataSource(rows_);
    }
    loadWaitingInvites();
}

// Replaces the whole list with the server's. On failure, or when the reply carries no data, the
// list already on screen stays as it was.
void InvitesController::loadWaitingInvites() {
    ActivityIndicatorView::shared()->show(false);
    std::weak_ptr<InvitesController> weak = std::static_pointer_cast<InvitesController>(shared_from_this());
    WaitingInvitesService().request(invitesWorkQueue(), dispatch::Queue::main(),
                                    [weak](fnd::Result<WaitingInvitesService::ResponseModel> result) {
                                        // The indicator is shared by the whole app, so it is
                                        // hidden before any early return. Checking the screen
                                        // first would leave it spinning after the screen had
                                        // closed.
                                        ActivityIndicatorView::shared()->hide();
                                        if (result.isFailure()) return invitesFailure(result.error());
                                        auto screen = weak.lock();
                                        if (!screen || !result.value().data) return;
                                        // The vector changes first because both calls below read
                                        // it: one decides between table and empty text, the other
                                        // hands over the rows.
                                        screen->waitingInvites = *result.value().data;
                                        screen->updateEmptyState();
                                        screen->showWaitingInvites();
                                    });
}

void InvitesController::showWaitingInvites() {
    auto table = tableView.lock();
    if (!table) return;
    // rows_ is null until viewDidLoad has made it, and the cast of a null pointer stays null, so
    // the plain reload covers that case. The static cast relies on rows_ never holding another
    // type, so a new data source class must be changed here as well.
    if (auto rows = std::static_pointer_cast<WaitingInvitesRows>(rows_)) rows->show(*table, waitingInvites);
    else table->reloadData();
}

// Shows exactly one of the two views. With 0 invites the label is visible and the table hidden;
// with 1 or more it is the other way round. It must be called after each change to waitingInvites.
void InvitesController::updateEmptyState() {
    auto label = noDataLabel.lock();
    auto table = tableView.lock();
    if (!label || !table) return;
    label->setHidden(!waitingInvites.empty());
    table->setHidden(!label->isHidden());
}

// Entry point for both the button and the keyboard's return key. An address that fails the check
// leaves the keyboard up, because the return comes before resignFirstResponder, and the text can
// be corrected at once.
void InvitesController::sendInvite() {
    auto field = textField.lock();
    if (!field) return;
    const std::string email = field->text();
    if (!isValidInviteEmail(email)) return invitesToast(localizedString("invalid_email"), true);
    field->resignFirstResponder();
    std::weak_ptr<InvitesController> weak = std::static_pointer_cast<InvitesController>(shared_from_this());
    // Carries its own copy of the address, as it may run later, when the field already holds
    // another one.
    auto send = [weak, email] {
        if (auto screen = weak.lock()) screen->sendInviteNow(email);
    };
    // The same address again while the server may hold the first: not twice.
    if (auto found = unsettledSends_.find(email); found != unsettledSends_.end()) return found->second->send(send);
    send();
}

// Makes the request at once, without looking at unsettledSends_; that check belongs to sendInvite.
// Success ends in inviteSent, while a failure is handed to the address's UnsettledWrite with a way
// to read the waiting list.
void InvitesController::sendInviteNow(const std::string& email) {
    ActivityIndicatorView::shared()->show(false);
    std::weak_ptr<InvitesController> weak = std::static_pointer_cast<InvitesController>(shared_from_this());
    // Ids held before the request goes out, needed to tell a new invitation from an older one to
    // the same address. With 4 and 7 known, a later list holding 4, 7 and 9 proves the send if 9
    // carries this address; a match on 7 proves nothing.
    std::set<std::int64_t> known;
    for (const auto& invite : waitingInvites) known.insert(invite.id);
    SendInviteService(email).request(
        invitesWorkQueue(), dispatch::Queue::main(), [weak, email, known](fnd::Result<SendInviteService::ResponseModel> result) {
            ActivityIndicatorView::shared()->hide();
            auto screen = weak.lock();
            if (result.isFailure()) {
                // The failure is told even if the screen has closed. Only the settling below needs
                // the screen, because unsettledSends_ belongs to it.
                invitesFailure(result.error());
                if (!screen) return;
                // The waiting list says whether the server made it: an
                // invitation to the address that it did not hold before.
                auto read = [email, known](std::function<void(UnsettledWrite::Found)> found) {
                    WaitingInvitesService().request(
                        invitesWorkQueue(), dispatch::Queue::main(),
                        [email, known, found](fnd::Result<WaitingInvitesService::ResponseModel> list) {
                            // A failed read or a reply without data says nothing about the send,
                            // so it must not count as notDone. Only a list that was really read
                            // can give that answer.
                            if (list.isFailure() || !list.value().data) return found(UnsettledWrite::Found::noAnswer);
                            for (const auto& invite : *list.value().data)
                                if (invite.email == email && !known.count(invite.id)) return found(UnsettledWrite::Found::done);
                            found(UnsettledWrite::Found::notDone);
                        });
                };
                // Copied out of the result so that the outcome's callback can still show it after
                // this reply handler has returned.
                const auto error = result.error();
                UnsettledWrite::Outcome outcome{[weak, email] {
                                                    if (auto again = weak.lock()) again->inviteSent(email);
                                                },
                                                nullptr, [error] { invitesFailure(error); }};
                // The subscript creates a null entry for a new address, which the next line fills.
                // A repeated failure for the same address finds the existing object and reports to
                // it, so one address never has two.
                auto& unsettled = screen->unsettledSends_[email];
                if (!unsettled) unsettled = std::make_unique<UnsettledWrite>();
                unsettled->failed(error, read, outcome);
                return;
            }
            if (!result.value().data || !screen) return;
            screen->inviteSent(email);
        });
}

// Common end of a send, reached from a direct reply or once the waiting list has confirmed it. The
// new invite is not added locally: its id and code come from the server, so the list is loaded
// again.
void InvitesController::inviteSent(const std::string& email) {
    invitesToast(localizedString("invite_sent"), false);
    // The field keeps a newer address typed meanwhile.
    if (auto shown = textField.lock(); shown && shown->text() == email) shown->setText(std::string());
    loadWaitingInvites();
}

void InvitesController::waitingInvitesCellDidTapMenu(WaitingInvitesCell& cell) {
    auto table = tableView.lock();
    if (!table) return;
    auto path = table->indexPathForCell(cell);
    // Checked against the vector because the table may still show rows from before a change: with
    // 3 invites, rows 0 to 2 pass and row 3 is ignored. A cell that has no path in the table is
    // ignored too.
    if (!path || path->row() < 0 || path->row() >= static_cast<int>(waitingInvites.size())) return;
    // A copy, since the menu stays open while a reload may replace the vector. The chosen action
    // then still applies to the invite that was tapped, not to whichever now sits at that row.
    const WaitingInvite invite = waitingInvites[static_cast<std::size_t>(path->row())];
    // The invitation's menu, a bottom sheet titled with the address; an entry
    // chosen closes it, then acts.
    std::weak_ptr<InvitesController> weak = std::static_pointer_cast<InvitesController>(shared_from_this());
    auto menu = BottomMenuViewModel::make(invite.email, inviteMenuItems(), [weak, invite](const BottomMenuItemPtr& item) {
        const std::string identifier = item->bottomMenuItemIdentifier();
        // Copying needs only the captured invite, so it still works once the screen is gone. The
        // other entries present something from the screen or start from it, and are dropped.
        if (auto screen = weak.lock()) screen->handleMenuItem(identifier, invite);
        else if (identifier == "copyCode") {
            ui::Pasteboard::general().setString(invite.code);
            invitesToast(localizedString("code_copied"), false);
        }
    });
    present(BottomMenuController::make(menu), true);
}

// Acts on the invite it is given and never looks it up in waitingInvites. Unknown identifiers fall
// through without effect.
void InvitesController::handleMenuItem(const std::string& identifier, const WaitingInvite& invite) {
    if (identifier == "copyCode") {
        ui::Pasteboard::general().setString(invite.code);
        invitesToast(localizedString("code_copied"), false);
    } else if (identifier == "shareCode") {
        // The code is appended straight to the message, so the localized text must bring its own
        // space or line break at the end.
        present(makeShareActivityController(*this, {ui::ActivityItem(localizedString("share_code_message") + invite.code)}),
                true);
    } else if (identifier == "resendInvite") {
        ActivityIndicatorView::shared()->show(false);
        // The callback captures nothing: resending does not change the local list, and the toast
        // is shown whether or not the screen is still open.
        ResendInviteService(invite.email, invite.code, invite.id)
            .request(invitesWorkQueue(), dispatch::Queue::main(), [](fnd::Result<ResendInviteService::ResponseModel> result) {
                ActivityIndicatorView::shared()->hide();
                if (result.isFailure()) return invitesFailure(result.error());
                if (result.value().data) invitesToast(localizedString("invite_resent"), false);
            });
    } else if (identifier == "deleteInvite") {
        // Only opens the question. The request is made from the popup's completion block.
        showDeleteConfirmation(invite);
    }
}

// If the popup cannot be created, the invite stays. The popup may outlive the tap that opened it,
// so its block holds the screen weakly and its own copy of the invite.
void InvitesController::showDeleteConfirmation(const WaitingInvite& invite) {
    auto popup = GenericConfirmPopupController::instantiate();
    if (!popup) return;
    popup->configuration = ConfirmPopupConfiguration{std::nullopt, ui::AttributedString(localizedString("delete_invite_confirm")),
                                                     ConfirmPopupConfiguration::DefaultButton::right, std::nullopt};
    std::weak_ptr<InvitesController> weak = std::static_pointer_cast<InvitesController>(shared_from_this());
    popup->completionBlock = [weak, invite] {
        if (auto screen = weak.lock()) screen->deleteInvite(invite);
    };
    present(popup, true);
}

// Removes the row only after the server has confirmed, so a failed request leaves the list
// untouched.
void InvitesController::deleteInvite(const WaitingInvite& invite) {
    ActivityIndicatorView::shared()->show(false);
    std::weak_ptr<InvitesController> weak = std::static_pointer_cast<InvitesController>(shared_from_this());
    const std::int64_t id = invite.id;
    DeleteInviteService(id).request(
        invitesWorkQueue(), dispatch::Queue::main(), [weak, id](fnd::Result<DeleteInviteService::ResponseModel> result) {
            ActivityIndicatorView::shared()->hide();
            if (result.isFailure()) return invitesFailure(result.error());
            if (!result.value().data) return;
            // Comes before the screen is locked, so the confirmation appears even if the user has
            // left meanwhile.
            invitesToast(localizedString("invite_deleted"), false);
            auto screen = weak.lock();
            if (!screen) return;
            auto& rows = screen->waitingInvites;
            // Looked up by id and not by the row tapped, as the list may have been reloaded during
            // the request. From ids 4, 7 and 9, deleting 7 leaves 4 and 9 with no new request. If
            // 7 is no longer there, the local list has changed in the meantime and is fetched
            // afresh.
            auto found = std::find_if(rows.begin(), rows.end(), [id](const WaitingInvite& w) { return w.id == id; });
            if (found == rows.end()) return screen->loadWaitingInvites();
            rows.erase(found);
            // Runs after the erase, so removing the last invite brings up the empty text.
            screen->updateEmptyState();
            screen->showWaitingInvites();
        });
}

} // namespace drovo
