#pragma once
// The password change, made with the user name and the reset code of a link
// when there are any (the form comes with the account feature).
#include <optional>
#include <string>

#include "Core/ViewControllers/Base/BaseViewController.hpp"
#include "CoreExport.hpp"

namespace drovo {

class CORE_EXPORT ChangePasswordController : public BaseViewController {
public:
    ChangePasswordController(std::optional<std::string> username, std::optional<std::string> code)
        : username_(std::move(username)), code_(std::move(code)) {}
    const std::optional<std::string>& username() const { return username_; }
    const std::optional<std::string>& code() const { return code_; }

private:
    std::optional<std::string> username_;
    std::optional<std::string> code_;
};

} // namespace drovo
