/*
 * Converts a stored meta record into the editor's six strings and back, and draws the picture they
 * describe. Colours lose their first character on the way in and get "#" on the way out. The
 * picture is a stack of tinted artwork, found by names built from the shape, pattern and symbol
 * numbers.
 */
#include "Core/Scenes/Teams/Logo/LogoModel.hpp"

#include "Core/Persistence/JsonRecordReader.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre_Meta.hpp"
#include "Core/Scenes/Teams/Editor/ShirtLogoEditorTypes.hpp"
#include "Core/View/Components/Style/ColorHex.hpp"
#include "Platform/Foundation/JsonValueEncoder.hpp"
#include "Platform/Foundation/StringCharacters.hpp"
#include "Platform/UI/Color.hpp"
#include "Platform/UI/GraphicsContext.hpp"
#include "Platform/UI/ImageProcessing.hpp"
#include "Platform/UI/Screen.hpp"

namespace drovo {

namespace {
// "#1a2b3c" becomes "1A2B3C". The empty test is needed because substr(1) on an empty view throws.
std::string logoModelStoredColor(const std::string& stored) {
    // The stored form is "#" and six digits: the first character goes, whatever it is.
    return stored.empty() ? std::string() : fnd::uppercased(std::string_view(stored).substr(1));
}

std::string logoModelChoice(const std::string& stored) { return stored == "00" ? "01" : stored; }

// A null result means the artwork is missing; image() then gives up the whole picture.
ui::ImagePtr logoModelLayer(const std::string& name, const std::string& hex) {
    auto image = ui::Image::named(name);
    if (!image) return nullptr;
    // Only six digits make a colour; anything else paints the layer white.
    ui::Color color = hex.size() == 6 ? colorFromHex(hex, 1) : ui::Color::white();
    return ui::ImageProcessing::tinted(*image, color);
}
} // namespace

LogoModel::LogoModel(const RLM_Fantasquadre_Meta& meta) {
    auto colours = meta.colori();
    // Missing colours fall back slot by slot: a record holding just "#1a2b3c" gives "1A2B3C",
    // "F0F0F0" and "000000".
    firstColor = colours.size() > 0 ? logoModelStoredColor(colours[0]) : "FFFFFF";
    secondColor = colours.size() > 1 ? logoModelStoredColor(colours[1]) : "F0F0F0";
    thirdColor = colours.size() > 2 ? logoModelStoredColor(colours[2]) : "000000";
    shape = logoModelChoice(meta.forma());
    pattern = logoModelChoice(meta.motivo());
    symbol = logoModelChoice(meta.simbolo());
}

std::shared_ptr<RLM_Fantasquadre_Meta> LogoModel::logoMeta() const {
    auto meta = std::make_shared<RLM_Fantasquadre_Meta>();
    meta->forma = shape;
    meta->motivo = pattern;
    meta->simbolo = symbol;
    meta->colori.set({"#" + firstColor, "#" + secondColor, "#" + thirdColor});
    meta->sponsor = std::string();
    meta->sponsor_id = -1;
    meta->versione = 0;
    return meta;
}

ui::ImagePtr LogoModel::image() const {
    auto n = editorWholeNumber(shape);
    if (!n) return nullptr;
    // A pattern or symbol that is no number counts as 0, while a bad shape has already ended the
    // method.
    const long long p = editorWholeNumber(pattern).value_or(0);
    const long long s = editorWholeNumber(symbol).value_or(0);
    // Going through a number drops leading zeros: shape "03" with pattern "07" looks for
    // "logo_shape_background_3-7".
    const std::string shapeNumber = std::to_string(*n);
    auto background = logoModelLayer("logo_shape_background_" + shapeNumber, firstColor);
    auto patternLayer = logoModelLayer("logo_shape_background_" + shapeNumber + "-" + std::to_string(p), secondColor);
    auto shadow = ui::Image::named("logo_shape_shadow_" + shapeNumber);
    auto symbolLayer = logoModelLayer("logo_symbol_" + std::to_string(s), thirdColor);
    if (!background || !patternLayer || !shadow || !symbolLayer || !shadow->bitmap()) return nullptr;
    const ui::Rect rect{{0, 0}, background->size()};
    // Every layer is drawn into the background's rectangle, so that image sets the size. The
    // shadow comes last and untinted, over the coloured layers.
    return ui::renderImage(background->size(), ui::Screen::main().scale(), false, [&](ui::GraphicsContext& context) {
        context.drawImage(*background, rect);
        context.drawImage(*patternLayer, rect);
        context.drawImage(*symbolLayer, rect);
        context.drawImage(*shadow, rect);
    });
}

fnd::Value metaJsonValue(const RLM_Fantasquadre_Meta& meta) {
    fnd::json::ValueEncoder encoder;
    RLM_Fantasquadre_Meta::encodeJson(meta, encoder);
    return encoder.take();
}

} // namespace drovo
