#pragma once
// The screen that waits for the account confirmation (its content comes with
// the account feature); a confirmation link that succeeds dismisses it.
#include <optional>
#include <string>

#include "Core/ViewControllers/Base/BaseViewController.hpp"
#include "CoreExport.hpp"

namespace drovo {

class CORE_EXPORT ConfirmAccountController : public BaseViewController {
public:
    std::optional<std::string> screenName() const override { return "conferma_account"; }
};

} // namespace drovo
