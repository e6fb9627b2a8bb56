#pragma once
// What the shirt and logo editors share: the kinds of element a choice
// belongs to, the three places a shirt badge can be sewn, one choice of an
// editor's collection and a section of them.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "CoreExport.hpp"
#include "Platform/UI/Color.hpp"

namespace drovo {

enum class ShirtLogoElementType { logoPattern, logoShape, logoSymbol, shirtTemplate, shirtSponsor, shirtBadge, color };

// The badge places, with the code the shirt's badge list stores ("02" is none).
enum class ShirtLogoBadgeType { rightShoulder, chest, leftShoulder };
inline constexpr std::array<ShirtLogoBadgeType, 3> allShirtLogoBadgeTypes{
    ShirtLogoBadgeType::rightShoulder, ShirtLogoBadgeType::chest, ShirtLogoBadgeType::leftShoulder};
CORE_EXPORT std::string code(ShirtLogoBadgeType type);

// A decimal whole number with an optional sign and nothing else; none for
// any other text (empty, blanks, letters, out of range).
CORE_EXPORT std::optional<long long> editorWholeNumber(std::string_view text);

struct ShirtLogoEditorCellViewModel {
    std::string id;
    // An asset's name, shown when there is no URL.
    std::string thumbnailName;
    std::optional<std::string> thumbnailUrl;
    std::optional<ui::Color> color;
    ShirtLogoElementType type = ShirtLogoElementType::logoShape;

    bool operator==(const ShirtLogoEditorCellViewModel&) const = default;
};

struct ShirtLogoEditorSection {
    using ItemType = ShirtLogoEditorCellViewModel;
    std::vector<ShirtLogoEditorCellViewModel> items;
    ShirtLogoElementType sectionType = ShirtLogoElementType::logoShape;

    // A section of the same kind with other items.
    ShirtLogoEditorSection withItems(std::vector<ShirtLogoEditorCellViewModel> newItems) const {
        return {std::move(newItems), sectionType};
    }
    bool operator==(const ShirtLogoEditorSection&) const = default;
};

} // namespace drovo
