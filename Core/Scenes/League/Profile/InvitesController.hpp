#pragma once
// The main administrator's invitations of the current league: an e-mail
// address to invite, and the invitations nobody accepted yet, each with a menu
// (copy or share the code, send again, withdraw). The list loads when the view
// loads, after a successful send, and after a delete whose row is gone.
// A send whose reply never came is settled by the waiting list: an
// invitation to that address it did not hold before is the send's, told as
// sent; until the list says, the same address tapped again waits for it.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Network/Services/League/InviteRecords.hpp"
#include "Core/ViewControllers/Base/BaseXIBController.hpp"
#include "Core/ViewControllers/BottomMenu/BottomMenuItemProtocol.hpp"
#include "Platform/UI/TableViewCell.hpp"

namespace ui {
class Button;
class Label;
class TableView;
class TableViewDataSource;
class TextField;
class TextFieldDelegate;
} // namespace ui

namespace drovo {

class UnsettledWrite;
class WaitingInvitesCell;

class WaitingInvitesCellDelegate {
public:
    virtual ~WaitingInvitesCellDelegate() = default;
    virtual void waitingInvitesCellDidTapMenu(WaitingInvitesCell& cell) = 0;
};

class CORE_EXPORT WaitingInvitesCell : public ui::TableViewCell {
public:
    static constexpr const char* reuseIdentifier = "WaitingInvitesCell";
    WaitingInvitesCell();
    void menuButtonTapped();

    std::weak_ptr<ui::Label> codeLabel;
    std::weak_ptr<ui::Label> mailLabel;
    std::weak_ptr<ui::Button> menuButton;
    WaitingInvitesCellDelegate* delegate = nullptr;
};

class CORE_EXPORT InvitesController : public BaseXIBController, public WaitingInvitesCellDelegate {
public:
    InvitesController();
    ~InvitesController() override;

    std::optional<std::string> screenName() const override { return "participants_invites"; }
    bool canPresentInterstitial() const override { return true; }
    void loadView() override;
    void viewDidLoad() override;

    void sendInvite();
    void loadWaitingInvites();
    void updateEmptyState();
    void waitingInvitesCellDidTapMenu(WaitingInvitesCell& cell) override;
    void handleMenuItem(const std::string& identifier, const WaitingInvite& invite);
    void showDeleteConfirmation(const WaitingInvite& invite);
    void deleteInvite(const WaitingInvite& invite);

    // The four entries of an invitation's menu, in their order.
    static BottomMenuItems inviteMenuItems();
    // The whole text is an e-mail address (nothing trimmed).
    static bool isValidInviteEmail(const std::string& text);

    std::weak_ptr<ui::TableView> tableView;
    std::weak_ptr<ui::TextField> textField;
    std::weak_ptr<ui::Label> noDataLabel;
    std::weak_ptr<ui::Button> sendButton;
    std::vector<WaitingInvite> waitingInvites;

private:
    // The invites into the table's rows.
    void showWaitingInvites();
    // Sends the invitation to the address (the request and its outcome).
    void sendInviteNow(const std::string& email);
    void inviteSent(const std::string& email);
    std::shared_ptr<ui::TableViewDataSource> rows_;
    std::shared_ptr<ui::TextFieldDelegate> fieldLink_;
    // The sends whose reply never came, by address.
    std::map<std::string, std::unique_ptr<UnsettledWrite>> unsettledSends_;
};

} // namespace drovo
