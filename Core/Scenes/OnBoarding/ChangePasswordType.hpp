#pragma once
// What the password screen is for: a logged-in user's change (old password
// and a new one twice) or the reset of a "reimposta-password" link, with the
// account's username and the link's code.
#include <string>
#include <utility>

namespace drovo {

struct ChangePasswordType {
    enum class Kind { reset, change };
    Kind kind = Kind::change;
    std::string usernmame; // reset
    std::string code;      // reset

    static ChangePasswordType reset(std::string username, std::string code) {
        return {Kind::reset, std::move(username), std::move(code)};
    }
    static ChangePasswordType change() { return {}; }
    bool isReset() const { return kind == Kind::reset; }
    bool operator==(const ChangePasswordType& other) const {
        if (kind != other.kind) return false;
        return kind == Kind::change || (usernmame == other.usernmame && code == other.code);
    }
};

} // namespace drovo
