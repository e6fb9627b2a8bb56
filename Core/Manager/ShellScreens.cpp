/*
 * Keeps the one set of screen hooks as a function-local static, built on the first call.
 */
#include "Core/Manager/ShellScreens.hpp"

namespace drovo {

ShellScreens& ShellScreens::installed() {
    static ShellScreens screens;
    return screens;
}

} // namespace drovo
