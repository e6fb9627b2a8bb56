#pragma once
// The shirt and logo editors' pictures, drawn by code: the layers a shirt or a
// logo is composed of (masks in pure red, green and blue or white shapes to
// tint) and the catalogues' thumbnails. Registered as drawn artwork, so a
// picture costs its pixels only once it is shown.
#include "CoreExport.hpp"

namespace drovo {

// Shirt layers are `side` × `side` points and logo layers two thirds of it, at
// `scale`; thumbnails are a fifth of their layer.
CORE_EXPORT void registerTeamsArtwork(double side = 300, double scale = 2);

} // namespace drovo
