/*
 * Carries the ready-made text that the confirmation-mail screen puts in its label as it is.
 */
#pragma once
#include <string>

namespace drovo {

struct ConfirmMailViewModel {
    std::string labelText;
};

} // namespace drovo
