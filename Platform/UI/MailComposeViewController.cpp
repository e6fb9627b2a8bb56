/*
 * Keeps one process-wide flag for whether mail can be sent, and ends a composition by telling its
 * delegate the result a single time.
 */
#include "Platform/UI/MailComposeViewController.hpp"

#include <atomic>

namespace ui {

namespace {
// Built on first use, so it is ready even for a call made during static initialisation.
std::atomic<bool>& mailAccountConfigured() {
    static std::atomic<bool> configured{false};
    return configured;
}
} // namespace

MailComposeViewControllerDelegate::~MailComposeViewControllerDelegate() = default;

MailComposeViewController::MailComposeViewController() { modalPresentationStyle = ModalPresentationStyle::pageSheet; }

bool MailComposeViewController::canSendMail() { return mailAccountConfigured().load(); }

void MailComposeViewController::setCanSendMail(bool canSend) { mailAccountConfigured().store(canSend); }

bool MailComposeViewController::finish(MailComposeResult result, std::optional<fnd::Error> error) {
    if (finished_) return false;
    // Set before the delegate is called, so a finish() made from its callback returns false.
    finished_ = true;
    auto keep = weak_from_this().lock(); // the delegate usually dismisses, releasing the composer
    if (auto delegate = mailComposeDelegate.lock()) delegate->mailComposeControllerDidFinish(*this, result, error);
    return true;
}

} // namespace ui
