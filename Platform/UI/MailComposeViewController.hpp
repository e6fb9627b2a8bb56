#pragma once
// The system's mail composer: whether the device can send mail (set by
// tests; no mail account exists here unless they say so), the recipients,
// subject and body (plain or HTML) the application fills in, and a delegate
// told the result once, when the person sends, saves, cancels or sending
// fails. The delegate dismisses the composer, as on the platform.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Foundation/Error.hpp"
#include "Platform/UI/ViewController.hpp"

namespace ui {

class MailComposeViewController;

enum class MailComposeResult { cancelled = 0, saved = 1, sent = 2, failed = 3 };

class UI_EXPORT MailComposeViewControllerDelegate {
public:
    virtual ~MailComposeViewControllerDelegate();
    virtual void mailComposeControllerDidFinish(MailComposeViewController& controller, MailComposeResult result,
                                                const std::optional<fnd::Error>& error) = 0;
};

class UI_EXPORT MailComposeViewController : public ViewController {
public:
    MailComposeViewController();

    static bool canSendMail();
    static void setCanSendMail(bool canSend);

    // Held weakly.
    std::weak_ptr<MailComposeViewControllerDelegate> mailComposeDelegate;

    void setToRecipients(std::vector<std::string> recipients) { to_ = std::move(recipients); }
    const std::vector<std::string>& toRecipients() const { return to_; }
    void setSubject(std::string subject) { subject_ = std::move(subject); }
    const std::string& subject() const { return subject_; }
    void setMessageBody(std::string body, bool isHTML) {
        body_ = std::move(body);
        isHTML_ = isHTML;
    }
    const std::string& messageBody() const { return body_; }
    bool isBodyHTML() const { return isHTML_; }

    // -- As the person (tests) --
    // Ends the composition; the delegate hears it once (later calls do nothing).
    // False when it had finished already.
    bool finish(MailComposeResult result, std::optional<fnd::Error> error = std::nullopt);
    bool isFinished() const { return finished_; }

private:
    std::vector<std::string> to_;
    std::string subject_;
    std::string body_;
    bool isHTML_ = false;
    bool finished_ = false;
};

} // namespace ui
