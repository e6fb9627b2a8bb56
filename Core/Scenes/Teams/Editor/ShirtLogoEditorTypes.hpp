#pragma once
// What the shirt and logo editors share: the kinds of element a choice
// belongs to, the three places a shirt badge can be sewn, one choice of an
// editor's collection and a section of them.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Core/Scenes/Teams/Editor/ShirtLogoEditorCellViewModel.hpp"
#include "Core/Scenes/Teams/Editor/ShirtLogoElementType.hpp"
#include "CoreExport.hpp"

namespace drovo {

// The badge places, with the code the shirt's badge list stores ("02" is none).
enum class ShirtLogoBadgeType { rightShoulder, chest, leftShoulder };
inline constexpr std::array<ShirtLogoBadgeType, 3> allShirtLogoBadgeTypes{
    ShirtLogoBadgeType::rightShoulder, ShirtLogoBadgeType::chest, ShirtLogoBadgeType::leftShoulder};
CORE_EXPORT std::string code(ShirtLogoBadgeType type);

// A decimal whole number with an optional sign and nothing else; none for
// any other text (empty, blanks, letters, out of range).
CORE_EXPORT std::optional<long long> editorWholeNumber(std::string_view text);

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
