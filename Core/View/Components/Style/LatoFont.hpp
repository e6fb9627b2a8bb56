#pragma once
// The Lato faces the older components name directly, each with the system
// font of the same size as fallback when the face is not installed: black
// for "Lato-Black" and "Lato-SemiBold", bold for "Lato-Bold", medium for
// "Lato-Medium".
#include "CoreExport.hpp"
#include "Platform/UI/Font.hpp"

namespace drovo {

enum class LatoFace { black, semiBold, bold, medium };

CORE_EXPORT const char* latoFontName(LatoFace face);
CORE_EXPORT ui::Font latoFont(LatoFace face, double size);

} // namespace drovo
