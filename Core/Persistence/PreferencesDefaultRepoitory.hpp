#pragma once
// The user's display preferences over the user defaults. No state of its own.
#include "Core/Persistence/PreferencesRepoitory.hpp"

namespace drovo {

class PreferencesDefaultRepoitory : public PreferencesRepoitory {};

} // namespace drovo
