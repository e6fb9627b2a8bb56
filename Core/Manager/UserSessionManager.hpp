#pragma once
// The logged-in user of the process. For now it holds the user token that
// main back-end requests carry in "user_token".
#include <mutex>
#include <string>

#include "CoreExport.hpp"

namespace drovo {

class CORE_EXPORT UserSessionManager {
public:
    static UserSessionManager& shared();

    // Empty when nobody is logged in. A credential: never logged.
    std::string token() const;
    void setToken(std::string token);

    // Launch: the token of the stored login ("" without one). Logs
    // "Current Token: " without the value.
    void restoreSession();

private:
    UserSessionManager() = default;

    // Read on whichever thread builds a request.
    mutable std::mutex mutex_;
    std::string token_;
};

} // namespace drovo
