/*
 * Maps each face to its font name and asks for that font first, choosing a system font of matching
 * weight only when the lookup finds none.
 */
#include "Core/View/Components/Style/LatoFont.hpp"

namespace drovo {

const char* latoFontName(LatoFace face) {
    switch (face) {
    case LatoFace::black: return "Lato-Black";
    case LatoFace::semiBold: return "Lato-SemiBold";
    case LatoFace::bold: return "Lato-Bold";
    case LatoFace::medium: return "Lato-Medium";
    }
    // Reached only by a value outside the enumerators, since each of them returns above.
    return "Lato-Black";
}

ui::Font latoFont(LatoFace face, double size) {
    if (auto font = ui::Font::named(latoFontName(face), size)) return *font;
    switch (face) {
    case LatoFace::black:
    case LatoFace::semiBold: return ui::Font::system(size, ui::FontWeight::black);
    case LatoFace::bold: return ui::Font::system(size, ui::FontWeight::bold);
    case LatoFace::medium: return ui::Font::system(size, ui::FontWeight::medium);
    }
    return ui::Font::system(size);
}

} // namespace drovo
