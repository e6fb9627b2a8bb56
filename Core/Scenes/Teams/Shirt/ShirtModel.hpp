#pragma once
// A shirt: the selection as the editor keeps it and the server stores it
// (`ShirtElements`), and its drawable form (`ShirtModel`: colours, the
// template's mask prefix, the sponsor overlay's address, the patch and other
// image names), with the drawing and the editor's fixed catalogues.
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Core/Scenes/Teams/Editor/ShirtLogoEditorCellViewModel.hpp"
#include "Core/Scenes/Teams/Editor/ShirtLogoEditorTypes.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/Color.hpp"
#include "Platform/UI/Image.hpp"

namespace drovo {

class RLM_Fantasquadre;
class RLM_Fantasquadre_Meta;
class EditShirtService;

struct CORE_EXPORT ShirtElements {
    // Six upper-case hexadecimal digits, or empty.
    std::string firstColor, secondColor, thirdColor;
    // Decimal without leading zeros; "0" for none.
    std::string templateNumber = "0";
    // Sponsor number, "_", resource name; empty for none.
    std::string sponsor;
    // Patch codes (below 5), kept sorted so every reading gives one order.
    std::set<std::string> patches;
    // "05"..."07", "00" for an explicit none, empty when never chosen.
    std::string other;

    ShirtElements() = default;
    // The stored selection of a team (none, or one without a shirt: the defaults).
    explicit ShirtElements(const RLM_Fantasquadre* team);
    static ShirtElements fromMeta(const RLM_Fantasquadre_Meta* meta);

    bool operator==(const ShirtElements&) const = default;
};

struct CORE_EXPORT ShirtModel {
    ShirtElements elements;
    // The template number and "_": the prefix of its three masks.
    std::string templateName;
    ui::Color firstColor = ui::Color::white(), secondColor = ui::Color::white(), thirdColor = ui::Color::white();
    // The overlay image's address (empty: none).
    std::string sponsor;
    std::vector<std::string> patchs;
    std::string other;

    ShirtModel() = default;
    // Reads the sponsor resource from the store on the calling thread.
    explicit ShirtModel(ShirtElements elements);

    // Everything but `elements`.
    bool operator==(const ShirtModel& other) const;

    EditShirtService editShirtService() const;
    // The picture; none when the background, a mask or the shadow is
    // missing. Missing patches are left out; the sponsor image is stretched
    // over the whole shirt.
    ui::ImagePtr image(const ui::ImagePtr& sponsorImage = nullptr) const;
};

// The editor's fixed choices: 74 templates, the 49-colour palette (also the
// logo editor's), the 3 patches and the 4 other elements.
CORE_EXPORT std::vector<ShirtLogoEditorCellViewModel> shirtTemplateItems();
CORE_EXPORT std::vector<ShirtLogoEditorCellViewModel> colorPaletteItems();
CORE_EXPORT std::vector<ShirtLogoEditorCellViewModel> shirtPatchItems();
CORE_EXPORT std::vector<ShirtLogoEditorCellViewModel> shirtOtherItems();
// The resources of the stored sponsors with these numbers, in order.
CORE_EXPORT std::vector<ShirtLogoEditorCellViewModel> sponsorResourceItems(const std::vector<std::int64_t>& sponsorIds);

} // namespace drovo
