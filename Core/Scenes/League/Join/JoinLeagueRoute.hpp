/*
 * Describes a step of the flow as one plain value: a kind plus the fields that kind needs, built
 * by the factories and read by the coordinator's switch.
 */
#pragma once
// The routes of the join-league flow.
#include <string>

#include "Core/Scenes/League/League.hpp"
#include "Core/Scenes/Shared/Account/ConfirmMailType.hpp"

namespace drovo {

// What the choice screen is opened for.
enum class JoinChoiceMethod { create, enter };

struct JoinLeagueRoute {
    using Origin = JoinLeagueOrigin;
    enum class Kind { main, choice, create, enter, confirmMail, logout };

    Kind kind = Kind::main;
    Origin origin = Origin::login;                       // main
    JoinChoiceMethod method = JoinChoiceMethod::create;  // choice
    bool isPublic = false;                               // create, enter
    std::string mail;                                    // confirmMail
    ConfirmMailType type = ConfirmMailType::confirmMail; // confirmMail

    // The factories fill the fields by position, so reordering or inserting a member means
    // updating them all. An empty {} gives a zero value and bypasses the member's default
    // initializer, so a field should be read only for the kinds named beside it.
    static JoinLeagueRoute main(Origin origin) { return {Kind::main, origin, {}, false, {}, {}}; }
    static JoinLeagueRoute choice(JoinChoiceMethod method) { return {Kind::choice, {}, method, false, {}, {}}; }
    static JoinLeagueRoute create(bool isPublic) { return {Kind::create, {}, {}, isPublic, {}, {}}; }
    static JoinLeagueRoute enter(bool isPublic) { return {Kind::enter, {}, {}, isPublic, {}, {}}; }
    static JoinLeagueRoute confirmMail(std::string mail, ConfirmMailType type) {
        return {Kind::confirmMail, {}, {}, false, std::move(mail), type};
    }
    static JoinLeagueRoute logout() { return {Kind::logout, {}, {}, false, {}, {}}; }
};

} // namespace drovo
