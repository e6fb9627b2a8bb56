#pragma once
// The routes of the enter-league flow: the entry screen with an invitation
// code (possibly empty), and the team creation that follows an entry.
#include <string>

namespace drovo {

struct EnterLeagueRoute {
    enum class Kind { main, createTeam };
    Kind kind = Kind::main;
    std::string inviteCode; // main

    static EnterLeagueRoute main(std::string inviteCode) { return {Kind::main, std::move(inviteCode)}; }
    static EnterLeagueRoute createTeam() { return {Kind::createTeam, {}}; }
};

} // namespace drovo
