#pragma once
// The routes of the confirm-popup coordinator: a confirmation with the
// caller's texts and an optional action on acceptance, or the logout
// confirmation.
#include <functional>

#include "Core/View/Components/Popups/ConfirmPopupConfiguration.hpp"

namespace drovo {

struct GenericConfirmPopupRoute {
    enum class Kind { main, logout };
    Kind kind = Kind::main;
    ConfirmPopupConfiguration configuration; // main
    std::function<void()> completion;        // main

    static GenericConfirmPopupRoute main(ConfirmPopupConfiguration configuration, std::function<void()> completion = {}) {
        return {Kind::main, std::move(configuration), std::move(completion)};
    }
    static GenericConfirmPopupRoute logout() { return {Kind::logout, {}, {}}; }
};

} // namespace drovo
