#pragma once
// Where the password screen goes: the screen for its purpose, the logout after
// a change, back.
#include <utility>

#include "Core/Scenes/OnBoarding/ChangePasswordType.hpp"

namespace drovo {

struct ChangePasswordRoute {
    enum class Kind { main, logout, pop };
    Kind kind = Kind::main;
    ChangePasswordType type; // main

    static ChangePasswordRoute main(ChangePasswordType type) { return {Kind::main, std::move(type)}; }
    static ChangePasswordRoute logout() { return {Kind::logout, {}}; }
    static ChangePasswordRoute pop() { return {Kind::pop, {}}; }
};

} // namespace drovo
