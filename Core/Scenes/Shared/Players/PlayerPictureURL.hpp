#pragma once
// The photo address of a line-up player: the configured "campioncini" base
// ("" when the configuration has none), "/", his picture name, ".png?" and
// the picture's version.
#include <string>

#include "CoreExport.hpp"

namespace drovo {

struct FormationPlayer;

CORE_EXPORT std::string playerPictureURL(const FormationPlayer& player);

} // namespace drovo
