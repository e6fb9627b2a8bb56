/*
 * Takes a shirt through its three forms. fromMeta reads the stored record into ShirtElements, the
 * ShirtModel constructor derives colours and picture names from that selection, and
 * editShirtService sends it back through makeMeta as a record to save. image() draws the derived
 * form, layer upon layer. The item functions list the editor's choices, with ids in the same text
 * form as the selection.
 */
#include "Core/Scenes/Teams/Shirt/ShirtModel.hpp"

#include <algorithm>
#include <cctype>

#include "Core/Persistence/RealmManager.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre_Meta.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Sponsor.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_SponsorRisorsa.hpp"
#include "Core/Scenes/Teams/Shirt/EditShirtService.hpp"
#include "Core/View/Components/Style/ColorHex.hpp"
#include "Platform/Foundation/StringCharacters.hpp"
#include "Platform/UI/GraphicsContext.hpp"
#include "Platform/UI/ImageProcessing.hpp"
#include "Platform/UI/Screen.hpp"

namespace drovo {

namespace {
// Looks the resource up by the whole sponsor text, number and name together. An empty key, a store
// that does not open and an unknown resource all give an empty address, which stands for no
// overlay.
std::string shirtModelSponsorAddress(const std::string& key) {
    if (key.empty()) return {};
    auto realm = RealmManager::shared().realm();
    if (!realm) return {};
    auto resource = realm->object<RLM_SponsorRisorsa>(odb::PropertyValue(key));
    return resource ? resource->img() : std::string();
}

// A colour as the preview draws it, for the save: six hexadecimal digits in
// upper case; a text that is not a colour (none stored yet, a stored colour
// cut short) is the white the preview shows for it, never an empty "#".
std::string shirtModelSavedColour(const std::string& text) {
    // "fed341" is saved as "FED341"; "FED34" has five digits and becomes "FFFFFF". The lambda
    // takes an unsigned char because isxdigit is undefined for negative values.
    const bool colour =
        text.size() == 6 && std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isxdigit(c); });
    return colour ? fnd::uppercased(text) : std::string("FFFFFF");
}

// Stored badges mix patches and other elements in one list; the number tells them apart. "03" is a
// patch and "06" an other element, while a text without a whole number counts as a patch.
bool shirtModelIsOtherCode(const std::string& code) {
    auto number = editorWholeNumber(code);
    return number && *number >= 5;
}

constexpr const char* shirtModelPalette[] = {
    "FFFFFF", "EBF0F7", "CFD8E6", "8F9CB3", "656D80", "515766", "333333", "c4edfe", "91defe", "1cacea",
    "2d89e5", "104aa1", "2e3192", "1b1464", "defead", "bde02f", "8cc63f", "22b573", "19a99d", "139245",
    "0a6837", "ffea80", "fad13c", "f79225", "f15a24", "ed1c23", "901d1d", "5c0909", "ffdbdb", "fc8d8d",
    "ed1e79", "d4135a", "9e0b5d", "93278f", "662d91", "fd0d1b", "fffe37", "29fd2e", "2cfffe", "0a23fb",
    "fd28fc", "9d00ff", "af5b5b", "beab5b", "679d4d", "5cafa9", "6e89a8", "9072b2", "a078b5"};
} // namespace

// A missing team and a team without a shirt both reach fromMeta as null, which answers with the
// defaults. The local pointer keeps the record alive while it is read.
ShirtElements::ShirtElements(const RLM_Fantasquadre* team) {
    std::shared_ptr<RLM_Fantasquadre_Meta> meta = team ? team->maglia_meta() : nullptr;
    *this = fromMeta(meta.get());
}

ShirtElements ShirtElements::fromMeta(const RLM_Fantasquadre_Meta* meta) {
    ShirtElements e;
    if (!meta) return e;
    auto colours = meta->colori();
    auto colour = [&](std::size_t i) {
        if (i >= colours.size() || colours[i].empty()) return std::string();
        // Drops the leading "#", so "#fed341" becomes "FED341". The empty check above is needed
        // because substr(1) throws on an empty text.
        return fnd::uppercased(std::string_view(colours[i]).substr(1));
    };
    e.firstColor = colour(0);
    e.secondColor = colour(1);
    e.thirdColor = colour(2);
    // Goes through a number to lose the padding: "07" becomes "7", and a form that is no number
    // becomes "0".
    e.templateNumber = std::to_string(editorWholeNumber(meta->forma()).value_or(0));
    // Number 12 with the name "rosso" gives "12_rosso", the key of the sponsor resource. A
    // negative number leaves the sponsor empty.
    if (meta->sponsor_id() >= 0) e.sponsor = std::to_string(meta->sponsor_id()) + "_" + meta->sponsor();
    // Sorting first makes the result independent of the stored order and removes duplicates. From
    // "07", "03", "05" the patches get "03" and the other element is "05"; "07" is dropped because
    // only the first one is kept.
    std::set<std::string> badges;
    for (const auto& badge : meta->badge()) badges.insert(badge);
    for (const auto& badge : badges) {
        if (!shirtModelIsOtherCode(badge)) e.patches.insert(badge);
        else if (e.other.empty()) e.other = badge;
    }
    return e;
}

// Everything after elements is derived once, here, so a later change to elements calls for a new
// model. The code reads from elements because selection has already been moved from.
ShirtModel::ShirtModel(ShirtElements selection) : elements(std::move(selection)) {
    templateName = elements.templateNumber + "_";
    firstColor = colorFromHex(elements.firstColor, 1);
    secondColor = colorFromHex(elements.secondColor, 1);
    thirdColor = colorFromHex(elements.thirdColor, 1);
    sponsor = shirtModelSponsorAddress(elements.sponsor);
    for (const auto& patch : elements.patches) patchs.push_back("shirt_patch_" + patch);
    other = "shirt_other_" + elements.other;
}

// Compares what is drawn, not what was chosen: a sponsor whose resource is not in the store equals
// no sponsor, since both have an empty address.
bool ShirtModel::operator==(const ShirtModel& o) const {
    return templateName == o.templateName && firstColor == o.firstColor && secondColor == o.secondColor &&
           thirdColor == o.thirdColor && sponsor == o.sponsor && patchs == o.patchs && other == o.other;
}

// Patches are limited to the codes the editor offers, so an unknown code read from the store is
// not sent back. An unset colour goes out as "#FFFFFF".
EditShirtService ShirtModel::editShirtService() const {
    std::set<std::string> patches;
    for (const auto& patch : elements.patches)
        for (auto place : allShirtLogoBadgeTypes)
            if (patch == code(place)) patches.insert(patch);
    EditShirtRequest request;
    request.meta =
        EditShirtRequest::makeMeta(elements.templateNumber,
                                   {shirtModelSavedColour(elements.firstColor), shirtModelSavedColour(elements.secondColor),
                                    shirtModelSavedColour(elements.thirdColor)},
                                   elements.sponsor, patches, elements.other);
    return EditShirtService(std::move(request));
}

ui::ImagePtr ShirtModel::image(const ui::ImagePtr& sponsorImage) const {
    auto background = ui::Image::named("shirt_background");
    if (!background || !background->bitmap()) return nullptr;
    std::vector<ui::ImagePtr> masks;
    // Template "7" needs the pictures "7_R", "7_B" and "7_G". All three are prepared before
    // drawing starts, so a missing one gives no picture rather than half a shirt.
    for (const char* channel : {"R", "B", "G"}) {
        auto mask = ui::Image::named(templateName + channel);
        if (!mask) return nullptr;
        auto coloured = ui::ImageProcessing::recolored(*mask, firstColor, secondColor, thirdColor);
        if (!coloured) return nullptr;
        masks.push_back(std::move(coloured));
    }
    auto shadow = ui::Image::named("shirt_shadow_pattern");
    if (!shadow) return nullptr;
    const ui::Rect rect{{0, 0}, background->size()};
    return ui::renderImage(background->size(), ui::Screen::main().scale(), false, [&](ui::GraphicsContext& context) {
        // The order is the stacking: each layer covers the ones before it. The sponsor comes after
        // the shadow and so is not darkened by it, and the patches lie over the sponsor.
        context.drawImage(*background, rect);
        for (const auto& mask : masks) context.drawImage(*mask, rect);
        context.drawImage(*shadow, rect);
        if (sponsorImage) context.drawImage(*sponsorImage, rect);
        auto drawNamed = [&](const std::string& name) {
            if (auto layer = ui::Image::named(name)) context.drawImage(*layer, rect);
        };
        // These two are drawn on every shirt, whatever the selection holds.
        drawNamed("shirt_patch_serieA");
        drawNamed("shirt_patch_puma");
        for (const auto& patch : patchs) drawNamed(patch);
        // No other element chosen: its bare prefix names no picture, so none is asked for.
        if (!elements.other.empty()) drawNamed(other);
    });
}

std::vector<ShirtLogoEditorCellViewModel> shirtTemplateItems() {
    std::vector<ShirtLogoEditorCellViewModel> items;
    // The ids carry no leading zero, as in ShirtElements::templateNumber.
    for (int n = 1; n <= 74; ++n)
        items.push_back({std::to_string(n), "shirt_thumb_" + std::to_string(n), std::nullopt, std::nullopt,
                         ShirtLogoElementType::shirtTemplate});
    return items;
}

std::vector<ShirtLogoEditorCellViewModel> colorPaletteItems() {
    std::vector<ShirtLogoEditorCellViewModel> items;
    for (const char* entry : shirtModelPalette) {
        // The table mixes cases; upper case gives the ids the same form as the colours from
        // fromMeta.
        auto id = fnd::uppercased(entry);
        items.push_back({id, "", std::nullopt, colorFromHex(id, 1), ShirtLogoElementType::color});
    }
    return items;
}

// The ids come from the same list of places that editShirtService checks patches against.
std::vector<ShirtLogoEditorCellViewModel> shirtPatchItems() {
    std::vector<ShirtLogoEditorCellViewModel> items;
    for (auto place : allShirtLogoBadgeTypes)
        items.push_back(
            {code(place), "shirt_patch_thumbnail_" + code(place), std::nullopt, std::nullopt, ShirtLogoElementType::shirtBadge});
    return items;
}

std::vector<ShirtLogoEditorCellViewModel> shirtOtherItems() {
    std::vector<ShirtLogoEditorCellViewModel> items;
    // "00" is the explicit none: it can be selected like the others, but makeMeta leaves it out of
    // the badges.
    for (auto [id, word] :
         {std::pair{"00", "disabled_choice"}, std::pair{"05", "1_star"}, std::pair{"06", "2_star"}, std::pair{"07", "3_star"}})
        items.push_back(
            {id, std::string("shirt_other_thumbnail_") + word, std::nullopt, std::nullopt, ShirtLogoElementType::shirtBadge});
    return items;
}

// Each number is handled on its own: one that is not in the store adds nothing and the rest still
// follow. The thumbnail is passed as an address, so the picture name stays empty.
std::vector<ShirtLogoEditorCellViewModel> sponsorResourceItems(const std::vector<std::int64_t>& sponsorIds) {
    std::vector<ShirtLogoEditorCellViewModel> items;
    for (auto id : sponsorIds) {
        auto realm = RealmManager::shared().realm(); // logs "Error: ..." itself when it cannot open
        if (!realm) continue;
        auto sponsor = realm->object<RLM_Sponsor>(odb::PropertyValue(id));
        if (!sponsor) continue;
        for (const auto& resource : sponsor->risorse()) {
            if (!resource) continue;
            items.push_back({resource->id(), "", resource->thumb(), std::nullopt, ShirtLogoElementType::shirtSponsor});
        }
    }
    return items;
}

std::shared_ptr<RLM_Fantasquadre_Meta> EditShirtRequest::makeMeta(const std::string& templateNumber,
                                                                  const std::vector<std::string>& colors,
                                                                  const std::string& sponsor,
                                                                  const std::set<std::string>& patches,
                                                                  const std::string& other) {
    auto meta = std::make_shared<RLM_Fantasquadre_Meta>();
    const long long number = editorWholeNumber(templateNumber).value_or(0);
    // The record wants at least two digits: "7" becomes "07", "12" stays, and a text that is no
    // number becomes "00".
    meta->forma = number > 9 ? std::to_string(number) : "0" + std::to_string(number);
    meta->motivo = std::string("00");
    meta->simbolo = std::string("00");
    std::vector<std::string> colori;
    for (const auto& colour : colors) colori.push_back("#" + colour);
    meta->colori.set(colori);
    std::vector<std::string> badge;
    for (const auto& patch : patches)
        if (!patch.empty()) badge.push_back(patch);
    // Added after the patches, which the set already yields in sorted order.
    if (!other.empty() && other != "00") badge.push_back(other);
    meta->badge.set(badge);
    std::vector<std::string> parts;
    std::size_t start = 0;
    // Splits at each underscore: "12_rosso" gives "12" and "rosso". The last part is pushed before
    // the loop ends, so even an empty sponsor leaves one part and parts[0] is valid below.
    while (true) {
        auto underscore = sponsor.find('_', start);
        parts.push_back(sponsor.substr(start, underscore == std::string::npos ? std::string::npos : underscore - start));
        if (underscore == std::string::npos) break;
        start = underscore + 1;
    }
    meta->sponsor = parts.size() >= 2 ? parts[1] : std::string();
    meta->sponsor_id = editorWholeNumber(parts[0]).value_or(0);
    return meta;
}

} // namespace drovo
