#pragma once
// The logged-in user of the process: identifier, user token (sent by main
// back-end requests in "user_token") and username, kept in line with the
// stored login.
#include <cstdint>
#include <mutex>
#include <string>

#include "CoreExport.hpp"

namespace drovo {

class RLM_Utenti;

class CORE_EXPORT UserSessionManager {
public:
    static UserSessionManager& shared();

    std::int64_t identifier() const;
    // Empty when nobody is logged in. A credential: never logged.
    std::string token() const;
    std::string username() const;
    void setToken(std::string token);

    // Launch: the fields of the stored login (0 and "" without one), and the
    // crash reporter's user identifier and "user-id" value.
    void restoreSession();
    // After a login or a registration: a new stored login (replacing the old
    // one in one transaction), then the session. False when the database
    // cannot be opened or the write fails: the previous login and session stay.
    bool startSession(const RLM_Utenti& user);
    // The same for the user a login's or registration's reply brought: its
    // record is stored first when the reply's own write could not store it
    // (a full disk), so no login is kept without its user, which the next
    // start would read as nobody logged in. False when either write fails.
    bool startSessionWithUser(const RLM_Utenti& user);
    // The server returned the user again: the session and the stored login's
    // user fields. A user other than the stored login's changes nothing (logged);
    // without a stored login only the session changes. False only when the
    // database cannot be opened.
    bool updateSession(const RLM_Utenti& user);
    // A session, a stored login and the stored user of that login.
    bool isLoggedIn() const;
    // In this order: deletes the stored login, user and social rows, resets
    // the league context (its data and every cached response), turns the push
    // preferences off and unsubscribes every recorded topic, unregisters the
    // device's push token from the chat service and then disconnects it, and
    // empties the session last.
    static void logout();

private:
    UserSessionManager() = default;
    void setUser(std::int64_t identifier, std::string token, std::string username);

    // Read on whichever thread builds a request.
    mutable std::mutex mutex_;
    std::int64_t identifier_ = 0;
    std::string token_;
    std::string username_;
};

} // namespace drovo
