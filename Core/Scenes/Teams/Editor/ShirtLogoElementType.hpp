/*
 * Tells apart the kinds of logo and shirt parts being edited.
 */
#pragma once

namespace drovo {

enum class ShirtLogoElementType { logoPattern, logoShape, logoSymbol, shirtTemplate, shirtSponsor, shirtBadge, color };

} // namespace drovo
