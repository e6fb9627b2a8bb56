#pragma once
// The screen that tells the user to look for the confirmation mail (its
// content comes with the account feature); a confirmation link that
// succeeds dismisses it.
#include <optional>
#include <string>

#include "Core/ViewControllers/Base/BaseViewController.hpp"
#include "CoreExport.hpp"

namespace drovo {

class CORE_EXPORT ConfirmationMailController : public BaseViewController {
public:
    std::optional<std::string> screenName() const override { return "email_confirmation"; }
};

} // namespace drovo
