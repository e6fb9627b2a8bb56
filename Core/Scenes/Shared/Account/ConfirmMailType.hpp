#pragma once
// What the confirmation-mail screen tells: the account confirmation e-mail or
// the password-recovery e-mail; and the screen's model, the text it shows.

namespace drovo {

enum class ConfirmMailType { confirmMail, passwordRecovery };

} // namespace drovo
