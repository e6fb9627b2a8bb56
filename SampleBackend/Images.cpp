/*
 * Turns an image path into PNG bytes, drawing the picture with cairo when no upload is held for
 * that path. imageFor splits the path into a kind and a name, looks up the saved design behind a
 * shirt or logo, and hands both to drawnFor, which picks the drawing function. Finished pictures
 * stay in the caller's ImageCache under kind, name and design; its mutex guards the lookups and
 * the insertion, but is free while a picture is drawn. The drawing helpers work in fractions of a
 * side, so one outline serves pixel canvases and a canvas scaled to a unit square. A second path
 * needs no cairo: writeDemoPhotos paints Canvas pixel buffers and encodePng writes them out as PNG
 * by hand.
 */
#include "SampleBackend/Images.hpp"

#include "SampleBackend/Replies.hpp"
#include "SampleBackend/State.hpp"

#include <cmath>
#include <fstream>

#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <array>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <numbers>

// Defined by the toolkit when it is in the process (weak: the standalone back-end has none).
extern "C" void drovo_ui_release_font_caches_at_exit() __attribute__((weak));

namespace drovo::sample {

namespace images_detail {

// The CRC-32 that PNG chunks carry, over the bytes from `from` to the end. The table of 256
// remainders is built on the first call, and C++ guarantees that a static local is initialised
// once even when threads race to it.
std::uint32_t crc32(const std::string& bytes, std::size_t from) {
    static const auto table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    // The register starts at all ones and is inverted at the end, as the PNG checksum demands; a
    // reader rejects a chunk computed without either step.
    std::uint32_t c = 0xffffffffu;
    for (std::size_t i = from; i < bytes.size(); ++i) c = table[(c ^ static_cast<std::uint8_t>(bytes[i])) & 0xff] ^ (c >> 8);
    return c ^ 0xffffffffu;
}

// Big-endian, the byte order of PNG's integers and of the zlib checksum: 640 is 0x00000280 and is
// appended as 00 00 02 80.
void put32(std::string& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((v >> shift) & 0xff);
}

// Appends one PNG chunk: length, four-letter type, data, checksum. The length counts the data
// alone, while the checksum covers type and data, so `start` is taken after the length is written
// and before the type.
void chunk(std::string& out, const char* type, const std::string& data) {
    put32(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t start = out.size();
    out += type;
    out += data;
    put32(out, crc32(out, start));
}

std::uint32_t parseColour(const std::string& hex, std::uint32_t fallback) {
    // Exactly six characters, with no leading '#'; designColour strips that before it calls here.
    // stoul throws when the text doesn't begin with a number, and the catch turns that into the
    // fallback.
    if (hex.size() != 6) return fallback;
    try {
        return static_cast<std::uint32_t>(std::stoul(hex, nullptr, 16));
    } catch (...) {
        return fallback;
    }
}

// The number in a name such as "maglia-70.png"; none without one.
std::optional<int> numberIn(const std::string& name) {
    // Collects the first run of digits only: "maglia-70-2.png" gives 70, because the first other
    // character after a digit ends the loop.
    std::string digits;
    for (char c : name) {
        if (c >= '0' && c <= '9') digits += c;
        else if (!digits.empty()) break;
    }
    // Nine digits is the longest run sure to fit an int (999999999 is below 2147483647), so stoi
    // can't throw here.
    if (digits.empty() || digits.size() > 9) return std::nullopt;
    return std::stoi(digits);
}

// Finds the team whose id is the number in the picture's name, searching the leagues in order and
// stopping at the first match. `in`, when given, receives that team's league; it is left untouched
// when null is returned.
const FantasyTeam* teamOf(const Season& season, const std::string& name, const League** in = nullptr) {
    auto id = numberIn(name);
    if (!id) return nullptr;
    for (const auto& league : season.leagues())
        if (const auto* team = league.team(*id)) {
            if (in) *in = &league;
            return team;
        }
    return nullptr;
}

// -- Drawn with cairo, each picture once: kept by what it shows --

struct Rgb {
    double r, g, b;
};
// Splits 0xRRGGBB into cairo's channels of 0 to 1.
Rgb rgb(std::uint32_t c) { return {((c >> 16) & 0xff) / 255.0, ((c >> 8) & 0xff) / 255.0, (c & 0xff) / 255.0}; }
void source(cairo_t* cr, std::uint32_t c, double alpha = 1) {
    const auto v = rgb(c);
    cairo_set_source_rgba(cr, v.r, v.g, v.b, alpha);
}

// Ink that reads on `background`: white on dark colours, near-black on light ones.
std::uint32_t inkOn(std::uint32_t background) {
    const auto v = rgb(background);
    // The weights are the usual luma ones, since green looks brighter than red and red brighter
    // than blue. The cup's yellow 0xf5b824 comes to about 0.73 and gets dark ink; the badge's blue
    // 0x1e3a8a comes to about 0.23 and gets white.
    return 0.299 * v.r + 0.587 * v.g + 0.114 * v.b > 0.6 ? 0x1b1e24 : 0xffffff;
}

// The first letters of the first two words ("Rafael Leão" is "RL"); the first two letters of one word.
std::string initialsOf(const std::string& name) {
    std::vector<std::string> words;
    std::string word;
    // The space added at the end closes the last word, which would otherwise never be pushed.
    // Empty words are dropped, so runs of separators and leading ones do no harm.
    for (char c : name + " ") {
        if (c == ' ' || c == '.' || c == '-' || c == '\'') {
            if (!word.empty()) words.push_back(word);
            word.clear();
        } else {
            word += c;
        }
    }
    // One UTF-8 character from the start of a word.
    auto first = [](const std::string& w, std::size_t count) {
        std::string out;
        std::size_t i = 0;
        while (i < w.size() && count > 0) {
            std::size_t len = 1;
            // The lead byte tells how long a UTF-8 character is. Cutting by bytes would split a
            // letter such as "É" and leave invalid text for cairo; a character cut short at the
            // end of the word is clamped by substr.
            const auto c = static_cast<unsigned char>(w[i]);
            if (c >= 0xf0) len = 4;
            else if (c >= 0xe0) len = 3;
            else if (c >= 0xc0) len = 2;
            out += w.substr(i, len);
            i += len;
            --count;
        }
        return out;
    };
    if (words.empty()) return "?";
    if (words.size() == 1) return first(words[0], 2);
    // With three words or more the second letter comes from the last word, not the second: "Real
    // Sporting Club" gives "RC".
    return first(words[0], 1) + first(words.back(), 1);
}

// Text loads fonts into process-wide caches: released at exit, so a leak checker sees a clean process.
// Inside a process that has the toolkit (a test), the toolkit's release does it, once.
void releaseFontCachesAtExit() {
    // A weak function that nothing defines has a null address, so this test tells whether the
    // toolkit is linked in.
    if (drovo_ui_release_font_caches_at_exit) {
        drovo_ui_release_font_caches_at_exit();
        return;
    }
    // centredText calls this for each text it draws; the static makes the exit handler register
    // only once.
    static const bool registered = [] {
        std::atexit([] {
            // Cairo goes first: its font caches hold fontconfig objects, which must be let go
            // before FcFini takes fontconfig down.
            cairo_debug_reset_static_data();
            FcFini();
        });
        return true;
    }();
    (void)registered;
}

// Centres the ink of the text, not its advance box, on (cx, cy). Sizes and positions are in the
// current user space, so it also works on a canvas scaled to a unit square.
void centredText(cairo_t* cr, const std::string& text, double cx, double cy, double size, std::uint32_t colour) {
    releaseFontCachesAtExit();
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t te;
    cairo_text_extents(cr, text.c_str(), &te);
    source(cr, colour);
    // The bearings are the offset from the text origin to the corner of the ink. With cx 32, a
    // width of 20 and an x bearing of 2, the origin is at 20 and the ink runs from 22 to 42,
    // centred on 32.
    cairo_move_to(cr, cx - te.width / 2 - te.x_bearing, cy - te.height / 2 - te.y_bearing);
    cairo_show_text(cr, text.c_str());
    // Showing text leaves a current point at its end; without this, the next arc would be joined
    // to it by a line.
    cairo_new_path(cr);
}

// Cairo's stream callback, called with successive pieces of the PNG; `closure` is the string that
// drawnPng passes in.
cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

// A transparent canvas of w × h pixels, drawn by `draw` and written as a PNG file.
template <class Draw>
std::string drawnPng(int w, int h, Draw draw) {
    // `draw` gets the context with the width and height as doubles; square pictures use the width
    // alone as their side. The surface must outlive the context's drawing and the writing of the
    // PNG, so it is destroyed last.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(surface);
    draw(cr, double(w), double(h));
    cairo_destroy(cr);
    std::string out;
    cairo_surface_write_to_png_stream(surface, appendBytes, &out);
    cairo_surface_destroy(surface);
    return out;
}

// Leaves the shirt's outline as the current path and fills nothing, so callers can fill it, clip
// to it or stroke it. Points are fractions of `s`, mirrored about 0.5: pass the side in pixels, or
// 1 on a canvas already scaled to a unit square.
void shirtPath(cairo_t* cr, double s) {
    cairo_new_path(cr);
    cairo_move_to(cr, 0.36 * s, 0.10 * s);
    cairo_curve_to(cr, 0.42 * s, 0.18 * s, 0.58 * s, 0.18 * s, 0.64 * s, 0.10 * s);
    cairo_line_to(cr, 0.84 * s, 0.17 * s);
    cairo_line_to(cr, 0.97 * s, 0.40 * s);
    cairo_line_to(cr, 0.85 * s, 0.48 * s);
    cairo_line_to(cr, 0.77 * s, 0.40 * s);
    cairo_line_to(cr, 0.77 * s, 0.93 * s);
    cairo_line_to(cr, 0.23 * s, 0.93 * s);
    cairo_line_to(cr, 0.23 * s, 0.40 * s);
    cairo_line_to(cr, 0.15 * s, 0.48 * s);
    cairo_line_to(cr, 0.03 * s, 0.40 * s);
    cairo_line_to(cr, 0.16 * s, 0.17 * s);
    cairo_close_path(cr);
}

// A shape (`path` makes it) filled in `colour`, what `inside` adds filled in
// `second` within the shape only (the clip takes the shape's path, so only
// those parts are filled), then the shape's outline in black at `ink`.
template <class Path, class Inside>
void filledInTwoColours(cairo_t* cr, Path path, std::uint32_t colour, std::uint32_t second, Inside inside, double ink,
                        double lineWidth) {
    path();
    source(cr, colour);
    // Preserved because the clip below needs the same path.
    cairo_fill_preserve(cr);
    cairo_save(cr);
    // The clip consumes the path, so `inside` starts from an empty one. It should only add shapes;
    // the single fill after it paints them together.
    cairo_clip(cr);
    source(cr, second);
    inside();
    cairo_fill(cr);
    cairo_restore(cr);
    // The path is made again because the clip used it up. The restore has lifted the clip by now,
    // so the outline shows at its full width and not just its inner half.
    path();
    source(cr, 0x000000, ink);
    cairo_set_line_width(cr, lineWidth);
    cairo_stroke(cr);
}

void drawShirt(cairo_t* cr, double s, std::uint32_t colour, std::uint32_t second) {
    // Two stripes of the second colour.
    filledInTwoColours(
        cr, [&] { shirtPath(cr, s); }, colour, second,
        [&] {
            // The stripes cover 0.34 to 0.44 and 0.56 to 0.66, mirrored about the middle. They run
            // the full height of the canvas and the clip trims them to the shirt.
            cairo_rectangle(cr, 0.34 * s, 0, 0.1 * s, s);
            cairo_rectangle(cr, 0.56 * s, 0, 0.1 * s, s);
        },
        0.35, s / 40);
}

// A shirt's side in pixels: the home header shows it 120 points wide, so on a
// 3× screen a smaller drawing is blown up blurred.
constexpr int shirtPixels = 384;

std::string shirt(std::uint32_t colour, std::uint32_t second) {
    return drawnPng(shirtPixels, shirtPixels, [&](cairo_t* cr, double s, double) { drawShirt(cr, s, colour, second); });
}

// The sponsor's name on a dark band across the chest, where the shirts
// (shirtPath) and the shirt editor's drawings carry it.
void sponsorBand(cairo_t* cr, double s, const std::string& brand) {
    // The band is centred across the shirt (0.29 + 0.42 / 2 is 0.5). Only the four corners are
    // drawn: cairo links each arc to the end of the one before by a straight line, which gives the
    // sides.
    const double x = 0.29 * s, y = 0.44 * s, w = 0.42 * s, h = 0.15 * s, r = 0.03 * s;
    cairo_new_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -std::numbers::pi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, std::numbers::pi / 2);
    cairo_arc(cr, x + r, y + h - r, r, std::numbers::pi / 2, std::numbers::pi);
    cairo_arc(cr, x + r, y + r, r, std::numbers::pi, 3 * std::numbers::pi / 2);
    cairo_close_path(cr);
    // White, edged in the sponsor's dark: it reads on a shirt of any colour.
    source(cr, 0xffffff);
    cairo_fill_preserve(cr);
    source(cr, 0x111827);
    cairo_set_line_width(cr, s / 64);
    cairo_stroke(cr);
    // The lettering is a tenth of the side until the name gets long, then shrinks with its length:
    // "ACME" would allow 0.144 and is capped at 0.1, while eight letters get 0.072. The max keeps
    // an empty name from dividing by zero.
    centredText(cr, brand, 0.5 * s, y + h / 2, std::min(0.1 * s, 0.36 * s / double(std::max<std::size_t>(brand.size(), 1)) * 1.6),
                0x111827);
}

// The shirt a team wears with its sponsor.
std::string sponsoredShirt(std::uint32_t colour, std::uint32_t second, const std::string& brand) {
    return drawnPng(shirtPixels, shirtPixels, [&](cairo_t* cr, double s, double) {
        drawShirt(cr, s, colour, second);
        sponsorBand(cr, s, brand);
    });
}

// The shirt editor's overlay of a sponsor: its band alone, on a clear square
// that the editor lays over the whole shirt.
std::string sponsorOverlay(const std::string& brand) {
    // Smaller than the shirts, yet aligned with them when stretched over one, because the band's
    // place is a fraction of the side.
    return drawnPng(256, 256, [&](cairo_t* cr, double s, double) { sponsorBand(cr, s, brand); });
}

// The brand a shirt's name carries after its team ("maglia-70-acme.png"
// gives "ACME"); "" for a plain shirt or anything but letters.
std::string brandOnShirt(const std::string& name) {
    const std::string stem = name.substr(0, name.find('.'));
    // The search for the dash starts at the first digit, to pass over the one between "maglia" and
    // the number. In "maglia-70-acme" the digit is at 7 and the dash at 9, leaving "acme";
    // "maglia-70" has no dash after its digits and is plain.
    const auto digit = stem.find_first_of("0123456789");
    const auto dash = digit == std::string::npos ? std::string::npos : stem.find('-', digit);
    if (dash == std::string::npos) return "";
    std::string brand = stem.substr(dash + 1);
    if (brand.empty() || brand.size() > 12) return "";
    for (auto& c : brand) {
        // The cast matters: isalpha and toupper are undefined for a negative char, which bytes
        // above 127 are where char is signed.
        if (!std::isalpha(static_cast<unsigned char>(c))) return "";
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return brand;
}

// Works as shirtPath does: it only sets the path, in fractions of `s`, for filledInTwoColours to
// fill, clip and stroke.
void shieldPath(cairo_t* cr, double s) {
    cairo_new_path(cr);
    cairo_move_to(cr, 0.5 * s, 0.04 * s);
    cairo_line_to(cr, 0.9 * s, 0.16 * s);
    cairo_curve_to(cr, 0.9 * s, 0.6 * s, 0.75 * s, 0.82 * s, 0.5 * s, 0.96 * s);
    cairo_curve_to(cr, 0.25 * s, 0.82 * s, 0.1 * s, 0.6 * s, 0.1 * s, 0.16 * s);
    cairo_close_path(cr);
}

// A club's crest: a shield halved in its colours, its code across.
std::string crest(std::uint32_t colour, std::uint32_t second, const std::string& code) {
    return drawnPng(64, 64, [&](cairo_t* cr, double s, double) {
        // The colours go in swapped: the whole shield is filled with `second`, then the left half
        // is covered with `colour`.
        filledInTwoColours(
            cr, [&] { shieldPath(cr, s); }, second, colour, [&] { cairo_rectangle(cr, 0, 0, s / 2, s); }, 0.3, s / 32);
        // The code on a band across the middle, so it reads on both halves.
        source(cr, 0x1b1e24, 0.75);
        cairo_rectangle(cr, 0.1 * s, 0.4 * s, 0.8 * s, 0.2 * s);
        cairo_fill(cr);
        centredText(cr, code, 0.5 * s, 0.5 * s, 0.16 * s, 0xffffff);
    });
}

// A fantasy team's logo: a disc in its colours with the team's initials.
std::string teamLogo(std::uint32_t colour, std::uint32_t second, const std::string& initials) {
    return drawnPng(64, 64, [&](cairo_t* cr, double s, double) {
        // The larger disc is painted first, so what stays visible of it is a ring 0.08 of the side
        // wide, about 5 pixels here.
        source(cr, second);
        cairo_arc(cr, s / 2, s / 2, 0.47 * s, 0, 2 * std::numbers::pi);
        cairo_fill(cr);
        source(cr, colour);
        cairo_arc(cr, s / 2, s / 2, 0.39 * s, 0, 2 * std::numbers::pi);
        cairo_fill(cr);
        centredText(cr, initials, s / 2, s / 2, 0.3 * s, inkOn(colour));
    });
}

// A player's picture: a silhouette in the club's shirt, the initials on its chest.
std::string portrait(std::uint32_t colour, std::uint32_t second, const std::string& initials) {
    return drawnPng(64, 64, [&](cairo_t* cr, double s, double) {
        source(cr, 0xe5e7eb);
        cairo_rectangle(cr, 0, 0, s, s);
        cairo_fill(cr);
        // Shoulders and chest.
        cairo_new_path(cr);
        // The body begins and ends on the bottom edge, so the closing line falls on the picture's
        // border.
        cairo_move_to(cr, 0.08 * s, s);
        cairo_curve_to(cr, 0.08 * s, 0.7 * s, 0.25 * s, 0.62 * s, 0.5 * s, 0.62 * s);
        cairo_curve_to(cr, 0.75 * s, 0.62 * s, 0.92 * s, 0.7 * s, 0.92 * s, s);
        cairo_close_path(cr);
        source(cr, colour);
        // The path is kept to clip the stripe of the second colour below, which then follows the
        // curve of the shoulders.
        cairo_fill_preserve(cr);
        cairo_save(cr);
        cairo_clip(cr);
        source(cr, second);
        cairo_rectangle(cr, 0.08 * s, 0.62 * s, 0.84 * s, 0.05 * s);
        cairo_fill(cr);
        cairo_restore(cr);
        // Neck and head.
        source(cr, 0xc89b74);
        // Painted after the shirt, so the neck, which reaches down to 0.64, covers the middle of
        // the stripe that starts at 0.62.
        cairo_rectangle(cr, 0.44 * s, 0.5 * s, 0.12 * s, 0.14 * s);
        cairo_fill(cr);
        cairo_arc(cr, 0.5 * s, 0.36 * s, 0.17 * s, 0, 2 * std::numbers::pi);
        cairo_fill(cr);
        centredText(cr, initials, 0.5 * s, 0.84 * s, 0.17 * s, inkOn(colour));
    });
}

// A wide picture: a band of colour with a title (news and video thumbnails, sponsor banners, the rest).
std::string banner(int w, int h, std::uint32_t colour, std::uint32_t second, const std::string& title, bool play) {
    return drawnPng(w, h, [&](cairo_t* cr, double width, double height) {
        // The wash runs corner to corner. The context keeps its own reference to the pattern once
        // it is the source, so it can be destroyed right after painting.
        cairo_pattern_t* wash = cairo_pattern_create_linear(0, 0, width, height);
        const auto a = rgb(colour), b = rgb(second);
        cairo_pattern_add_color_stop_rgb(wash, 0, a.r, a.g, a.b);
        // The far end is 60% of the second colour and 40% of the first, which softens the change.
        cairo_pattern_add_color_stop_rgb(wash, 1, b.r * 0.6 + a.r * 0.4, b.g * 0.6 + a.g * 0.4, b.b * 0.6 + a.b * 0.4);
        cairo_set_source(cr, wash);
        cairo_paint(cr);
        cairo_pattern_destroy(wash);
        if (play) {
            source(cr, 0x000000, 0.45);
            cairo_arc(cr, width / 2, height / 2, height * 0.22, 0, 2 * std::numbers::pi);
            cairo_fill(cr);
            source(cr, 0xffffff);
            // The triangle reaches 0.07 of the height to the left and 0.12 to the right. That puts
            // its centre of mass, not its bounding box, about at the middle of the disc.
            cairo_move_to(cr, width / 2 - height * 0.07, height / 2 - height * 0.11);
            cairo_line_to(cr, width / 2 + height * 0.12, height / 2);
            cairo_line_to(cr, width / 2 - height * 0.07, height / 2 + height * 0.11);
            cairo_close_path(cr);
            cairo_fill(cr);
        } else if (!title.empty()) {
            // The title is limited by the height or by its length, whichever gives less. "ACME" on
            // 320 × 50 gets 16, from the height; "12ª giornata" on 320 × 180 gets about 33, from
            // its 13 bytes (ª takes two). The ink is chosen against the first colour only.
            centredText(cr, title, width / 2, height / 2, std::min(height * 0.32, width * 0.9 / double(title.size() + 1) * 1.6),
                        inkOn(colour));
        }
    });
}

// The season's league badge: a cup on the league's blue.
std::string leagueBadge(const std::string& initials) {
    return drawnPng(64, 64, [&](cairo_t* cr, double s, double) {
        source(cr, 0x1e3a8a);
        cairo_arc(cr, s / 2, s / 2, 0.47 * s, 0, 2 * std::numbers::pi);
        cairo_fill(cr);
        source(cr, 0xf5b824);
        cairo_move_to(cr, 0.3 * s, 0.22 * s);
        cairo_line_to(cr, 0.7 * s, 0.22 * s);
        cairo_curve_to(cr, 0.7 * s, 0.5 * s, 0.6 * s, 0.56 * s, 0.5 * s, 0.56 * s);
        cairo_curve_to(cr, 0.4 * s, 0.56 * s, 0.3 * s, 0.5 * s, 0.3 * s, 0.22 * s);
        cairo_close_path(cr);
        cairo_fill(cr);
        // The stem and the foot each overlap the part above by 0.01 of the side, so no seam shows
        // between them.
        cairo_rectangle(cr, 0.46 * s, 0.55 * s, 0.08 * s, 0.1 * s);
        cairo_rectangle(cr, 0.36 * s, 0.64 * s, 0.28 * s, 0.06 * s);
        cairo_fill(cr);
        centredText(cr, initials, s / 2, 0.82 * s, 0.13 * s, 0xffffff);
    });
}

// A video "category × 1000 + day" shows a match of that day, as the video list picks it.
const Club* clubOfVideo(const Season& season, int id) {
    // For 2005 the day is 5 and the category 2, so with ten matches that day the picture shows the
    // home club of the third (index 2). The last modulo keeps the index in range on days with
    // fewer matches.
    const int day = id % 1000;
    // Ids outside the season's days, and days without matches, give null, which drawnFor answers
    // with its default colours.
    if (day < 1 || day > Season::days) return nullptr;
    const auto matches = season.matchesOf(day);
    if (matches.empty()) return nullptr;
    return season.club(matches[static_cast<std::size_t>(id / 1000 % 10) % matches.size()]->home);
}

// A video category's single-colour icon (the chip tints it): a ball for the
// goals, a play sign for the highlights, a microphone for the interviews.
std::string categoryIcon(int category) {
    return drawnPng(48, 48, [&](cairo_t* cr, double s, double) {
        source(cr, 0x000000);
        cairo_set_line_width(cr, s / 12);
        if (category == 1) {
            cairo_arc(cr, 0.5 * s, 0.5 * s, 0.4 * s, 0, 2 * std::numbers::pi);
            cairo_stroke(cr);
            // The ball's middle patch.
            for (int i = 0; i < 5; ++i) {
                // Five corners 72 degrees apart, starting from the top (minus a quarter turn).
                const double a = -std::numbers::pi / 2 + i * 2 * std::numbers::pi / 5;
                const double x = 0.5 * s + 0.16 * s * std::cos(a), y = 0.5 * s + 0.16 * s * std::sin(a);
                if (i == 0) cairo_move_to(cr, x, y);
                else cairo_line_to(cr, x, y);
            }
            cairo_close_path(cr);
            cairo_fill(cr);
        } else if (category == 2) {
            cairo_arc(cr, 0.5 * s, 0.5 * s, 0.4 * s, 0, 2 * std::numbers::pi);
            cairo_stroke(cr);
            cairo_move_to(cr, 0.4 * s, 0.3 * s);
            cairo_line_to(cr, 0.72 * s, 0.5 * s);
            cairo_line_to(cr, 0.4 * s, 0.7 * s);
            cairo_close_path(cr);
            cairo_fill(cr);
        } else if (category == 3) {
            // The head, its stand and its foot.
            cairo_move_to(cr, 0.5 * s, 0.1 * s);
            cairo_arc(cr, 0.5 * s, 0.24 * s, 0.14 * s, std::numbers::pi, 2 * std::numbers::pi);
            cairo_line_to(cr, 0.64 * s, 0.46 * s);
            cairo_arc(cr, 0.5 * s, 0.46 * s, 0.14 * s, 0, std::numbers::pi);
            cairo_close_path(cr);
            cairo_fill(cr);
            // The cradle's arc ends at 0.46 + 0.24 = 0.70 at its lowest, which is where the
            // stand's line starts.
            cairo_arc(cr, 0.5 * s, 0.46 * s, 0.24 * s, 0, std::numbers::pi);
            cairo_stroke(cr);
            cairo_move_to(cr, 0.5 * s, 0.7 * s);
            cairo_line_to(cr, 0.5 * s, 0.88 * s);
            cairo_move_to(cr, 0.32 * s, 0.9 * s);
            cairo_line_to(cr, 0.68 * s, 0.9 * s);
            cairo_stroke(cr);
        } else {
            // A category that isn't 1, 2 or 3 gets an empty frame; so does a name without a
            // number, which arrives as 0.
            cairo_rectangle(cr, 0.15 * s, 0.25 * s, 0.7 * s, 0.5 * s);
            cairo_stroke(cr);
        }
    });
}

// The new features' chat page: two speech bubbles, one answering the other,
// with the lines of their messages and a ball on the reply.
std::string chatIllustration() {
    return drawnPng(310, 310, [&](cairo_t* cr, double s, double) {
        // Draws one bubble, its outline running clockwise from the top right corner. The new
        // sub-path keeps the first arc from being joined to an earlier point.
        const auto bubble = [&](double x, double y, double w, double h, bool tailLeft, std::uint32_t fill) {
            const double r = 0.06 * s;
            cairo_new_sub_path(cr);
            cairo_arc(cr, x + w - r, y + r, r, -std::numbers::pi / 2, 0);
            cairo_arc(cr, x + w - r, y + h - r, r, 0, std::numbers::pi / 2);
            // The right tail is part of the outline, so it has to come between the two bottom
            // corners; the left one is a closed triangle of its own, added after the outline.
            if (!tailLeft) {
                cairo_line_to(cr, x + w - 0.1 * s, y + h);
                cairo_line_to(cr, x + w - 0.04 * s, y + h + 0.08 * s);
                cairo_line_to(cr, x + w - 0.2 * s, y + h);
            }
            cairo_arc(cr, x + r, y + h - r, r, std::numbers::pi / 2, std::numbers::pi);
            cairo_arc(cr, x + r, y + r, r, std::numbers::pi, 3 * std::numbers::pi / 2);
            cairo_close_path(cr);
            if (tailLeft) {
                cairo_move_to(cr, x + 0.1 * s, y + h - 1);
                cairo_line_to(cr, x + 0.04 * s, y + h + 0.08 * s);
                cairo_line_to(cr, x + 0.2 * s, y + h - 1);
                cairo_close_path(cr);
            }
            source(cr, fill);
            cairo_fill(cr);
        };
        const auto lines = [&](double x, double y, double w, int count, std::uint32_t ink) {
            source(cr, ink);
            for (int i = 0; i < count; ++i) {
                // The last line of a message is cut to 60%, as the end of a paragraph would be.
                const double length = i + 1 == count ? w * 0.6 : w;
                cairo_rectangle(cr, x, y + i * 0.07 * s, length, 0.03 * s);
            }
            cairo_fill(cr);
        };
        bubble(0.06 * s, 0.1 * s, 0.62 * s, 0.3 * s, true, 0xffffff);
        lines(0.12 * s, 0.17 * s, 0.5 * s, 3, 0x1e3a8a);
        bubble(0.32 * s, 0.52 * s, 0.62 * s, 0.26 * s, false, 0xf97316);
        lines(0.38 * s, 0.6 * s, 0.36 * s, 2, 0xffffff);
        // The ball on the reply.
        source(cr, 0xffffff);
        // The ball sits between the reply's text, which ends at 0.74, and the bubble's right edge
        // at 0.94.
        cairo_arc(cr, 0.84 * s, 0.65 * s, 0.06 * s, 0, 2 * std::numbers::pi);
        cairo_fill(cr);
        source(cr, 0x1b1e24);
        cairo_arc(cr, 0.84 * s, 0.65 * s, 0.022 * s, 0, 2 * std::numbers::pi);
        cairo_fill(cr);
    });
}

// -- A saved design drawn: the shirt or the logo its description names --
//
// The same reading of a description as the editors' previews: a shirt's
// template number picks its pattern, its first colour fills the body, the
// second the trims and the third the pattern; its badge codes sew patches
// ("01", "03", "04") and stars ("05" to "07"). A logo's shape, pattern and
// symbol numbers pick them, in its first, second and third colour. Drawn in
// a unit square.

// "#RRGGBB" (or "RRGGBB") from a description's "colori"; the fallback where missing or malformed.
std::uint32_t designColour(const nlohmann::json& meta, std::size_t index, std::uint32_t fallback) {
    // The object test comes first because json's value() throws on anything else. value() returns
    // whatever "colori" holds, so whether it is an array, long enough and holds a string there is
    // checked afterwards.
    const auto colours = meta.is_object() ? meta.value("colori", nlohmann::json::array()) : nlohmann::json::array();
    if (!colours.is_array() || index >= colours.size() || !colours[index].is_string()) return fallback;
    std::string hex = colours[index].get<std::string>();
    if (!hex.empty() && hex[0] == '#') hex.erase(0, 1);
    // All six characters are checked because stoul stops quietly at the first one it can't read:
    // it would take "12zz00" as 0x12.
    if (hex.size() != 6 || hex.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) return fallback;
    return parseColour(hex, fallback);
}

// "07" as 7; 0 for a missing or non-numeric field.
int designNumber(const nlohmann::json& meta, const char* key) {
    const auto text = meta.is_object() ? meta.value(key, std::string()) : std::string();
    // Four digits at most, so stoi can't overflow; a sign, a space or a decimal point gives 0, as
    // no text does.
    if (text.empty() || text.size() > 4 || text.find_first_not_of("0123456789") != std::string::npos) return 0;
    return std::stoi(text);
}

// Fills at once with the current source, which leaves the path empty; designPolygon and
// designRegular below only build a path and leave the fill to the caller.
void designRect(cairo_t* cr, double x, double y, double w, double h) {
    cairo_rectangle(cr, x, y, w, h);
    cairo_fill(cr);
}

void designPolygon(cairo_t* cr, std::initializer_list<std::pair<double, double>> points) {
    cairo_new_path(cr);
    bool first = true;
    for (auto [x, y] : points) {
        if (first) cairo_move_to(cr, x, y);
        else cairo_line_to(cr, x, y);
        first = false;
    }
    cairo_close_path(cr);
}

// A regular polygon, or a star when `inner` is below 1, centred on (cx, cy).
void designRegular(cairo_t* cr, double cx, double cy, double radius, int corners, double inner, double turn) {
    // A star has twice as many points, the odd ones pulled in to `radius * inner`: five corners at
    // 0.45 make ten points 36 degrees apart.
    const int steps = inner < 1 ? corners * 2 : corners;
    cairo_new_path(cr);
    for (int i = 0; i < steps; ++i) {
        const double r = (inner < 1 && i % 2) ? radius * inner : radius;
        // With `turn` at 0 the first corner is at the top; `turn` is in radians, clockwise on the
        // canvas.
        const double a = turn - std::numbers::pi / 2 + 2 * std::numbers::pi * i / steps;
        if (i == 0) cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
        else cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

// Template 1 is plain; the others cycle through eight kinds of pattern, each
// kind denser or wider with the number.
void designShirtPattern(cairo_t* cr, int number) {
    if (number <= 1) return;
    // Number 2 is kind 0 at step 0, number 12 is kind 2 at step 1. The caller must have set the
    // source and the clip, because the patterns paint straight across the unit square and set no
    // colour.
    const int kind = (number - 2) % 8, step = (number - 2) / 8;
    switch (kind) {
    case 0: {
        const int count = 3 + step;
        // `count` stripes and the gaps around them share the width equally: three stripes make
        // seven bands, of which the second, fourth and sixth are painted.
        const double w = 1.0 / (2 * count + 1);
        for (int i = 0; i < count; ++i) designRect(cr, (2 * i + 1) * w, 0, w, 1);
        break;
    }
    case 1: {
        const int count = 2 + step;
        // Hoops are divided the same way, but only over 0.1 to 0.94, the height the shirt covers.
        const double h = 0.84 / (2 * count + 1);
        for (int i = 0; i < count; ++i) designRect(cr, 0, 0.1 + (2 * i + 1) * h, 1, h);
        break;
    }
    case 2: {
        // The step is split again: number 4 is the left half, 12 the lower part, 20 the opposite
        // quarters, 28 the right half, 36 the lower part again but starting lower.
        const int form = step % 3, variant = step / 3;
        if (form == 0 && variant == 0) designRect(cr, 0, 0, 0.5, 1);
        else if (form == 0 && variant == 1) designRect(cr, 0.5, 0, 0.5, 1);
        else if (form == 0) {
            designRect(cr, 0, 0, 0.36, 1);
            designRect(cr, 0.64, 0, 0.36, 1);
        } else if (form == 1) designRect(cr, 0, 0.1 + 0.04 * step, 1, 1);
        else {
            // Two opposite quarters meet at `split`, which rises up the shirt with each variant;
            // odd variants swap the sides.
            const double split = 0.52 - 0.08 * variant;
            const bool mirrored = variant % 2 == 1;
            designRect(cr, mirrored ? 0.5 : 0, 0, 0.5, split);
            designRect(cr, mirrored ? 0 : 0.5, split, 0.5, 1 - split);
        }
        break;
    }
    case 3: {
        const double width = 0.08 + 0.02 * step;
        cairo_save(cr);
        // The sash is a horizontal strip turned 45 degrees about the centre, its direction
        // alternating with the step. At 2 units it is longer than the square's diagonal (about
        // 1.41), so its ends never show.
        cairo_translate(cr, 0.5, 0.5);
        cairo_rotate(cr, (step % 2 ? -1 : 1) * std::numbers::pi / 4);
        designRect(cr, -1, -width / 2, 2, width);
        cairo_restore(cr);
        break;
    }
    case 4: {
        // A chevron whose point hangs 0.2 below its ends. It moves through five heights, then
        // grows thicker and begins again from the first.
        const double y = 0.2 + 0.05 * (step % 5), t = 0.08 + 0.04 * (step / 5);
        designPolygon(cr, {{0, y}, {0.5, y + 0.2}, {1, y}, {1, y + t}, {0.5, y + 0.2 + t}, {0, y + t}});
        cairo_fill(cr);
        break;
    }
    case 5: {
        const double w = 0.12 + 0.03 * step;
        designRect(cr, 0.5 - w / 2, 0, w, 1);
        break;
    }
    case 6: {
        const int count = 8 + 2 * step;
        const double gap = 1.0 / count;
        // Pinstripes of fixed width, about 3 pixels on a shirt, each centred in its share of the
        // width; only their number grows.
        for (int i = 0; i < count; ++i) designRect(cr, (i + 0.5) * gap - 0.004, 0, 0.008, 1);
        break;
    }
    default: {
        // A chequerboard, its top left cell painted; at step 0 it is 3 × 3.
        const int cells = 3 + step;
        const double s = 1.0 / cells;
        for (int y = 0; y < cells; ++y)
            for (int x = 0; x < cells; ++x)
                if ((x + y) % 2 == 0) designRect(cr, x * s, y * s, s, s);
        break;
    }
    }
}

// A sewn patch: a small shield in its colour.
void designPatch(cairo_t* cr, double cx, double cy, double r, std::uint32_t colour) {
    // The point reaches 1.2 `r` below the centre and the sides end at 0.3 `r`. The outline scales
    // with `r`; the source is left dark, so callers set their own colour afterwards.
    designPolygon(cr, {{cx - r, cy - r}, {cx + r, cy - r}, {cx + r, cy + 0.3 * r}, {cx, cy + 1.2 * r}, {cx - r, cy + 0.3 * r}});
    source(cr, colour);
    cairo_fill_preserve(cr);
    source(cr, 0x000000, 0.35);
    cairo_set_line_width(cr, r * 0.15);
    cairo_stroke(cr);
}

std::string shirtDesign(const nlohmann::json& meta, const std::string& brand) {
    // Missing or malformed colours become white, and a missing "forma" reads as 0, which draws no
    // pattern.
    const auto first = designColour(meta, 0, 0xffffff), second = designColour(meta, 1, 0xffffff),
               third = designColour(meta, 2, 0xffffff);
    const int number = designNumber(meta, "forma");
    return drawnPng(shirtPixels, shirtPixels, [&](cairo_t* cr, double s, double) {
        // From here one unit is the whole side, for line widths and text as well: a width of 0.035
        // is about 13 pixels.
        cairo_scale(cr, s, s);
        shirtPath(cr, 1);
        source(cr, first);
        cairo_fill(cr);
        cairo_save(cr);
        // The fill consumed the outline, so it is made again for the clip, which holds the
        // pattern, trims and shading inside the shirt.
        shirtPath(cr, 1);
        cairo_clip(cr);
        // Set before the call, as designShirtPattern paints with whatever source it finds.
        source(cr, third);
        designShirtPattern(cr, number);
        // The collar and the cuffs.
        source(cr, second);
        // The neckline repeats shirtPath's own curve, so the clip hides the outer half of its
        // stroke. The cuffs run just inside the slanted ends of the sleeves.
        cairo_set_line_width(cr, 0.035);
        cairo_move_to(cr, 0.36, 0.10);
        cairo_curve_to(cr, 0.42, 0.18, 0.58, 0.18, 0.64, 0.10);
        cairo_move_to(cr, 0.955, 0.385);
        cairo_line_to(cr, 0.84, 0.465);
        cairo_move_to(cr, 0.045, 0.385);
        cairo_line_to(cr, 0.16, 0.465);
        cairo_stroke(cr);
        // The shading of the cloth.
        cairo_pattern_t* sides = cairo_pattern_create_linear(0.03, 0, 0.97, 0);
        // Black that fades to nothing by 0.3 and returns from 0.7, so only the sides darken. It is
        // painted after the pattern and trims so that it shades them all.
        cairo_pattern_add_color_stop_rgba(sides, 0, 0, 0, 0, 0.18);
        cairo_pattern_add_color_stop_rgba(sides, 0.3, 0, 0, 0, 0);
        cairo_pattern_add_color_stop_rgba(sides, 0.7, 0, 0, 0, 0);
        cairo_pattern_add_color_stop_rgba(sides, 1, 0, 0, 0, 0.18);
        cairo_set_source(cr, sides);
        cairo_paint(cr);
        cairo_pattern_destroy(sides);
        // Lifts the clip: the outline keeps its full width, and patches near a sleeve's edge
        // aren't cut off.
        cairo_restore(cr);
        shirtPath(cr, 1);
        source(cr, 0x000000, 0.35);
        cairo_set_line_width(cr, 1.0 / 40);
        cairo_stroke(cr);
        // The league's patch on the sleeve, and the maker's mark on the chest
        // where the editor's preview draws it.
        source(cr, 0xffffff);
        designRect(cr, 0.835, 0.25, 0.05, 0.065);
        // The polygon is only a path here; it takes the dark colour set after it, not the white of
        // the patch.
        designPolygon(cr, {{0.33, 0.31}, {0.37, 0.26}, {0.41, 0.31}, {0.395, 0.31}, {0.37, 0.28}, {0.345, 0.31}});
        cairo_set_source_rgba(cr, 0.1, 0.1, 0.12, 0.85);
        cairo_fill(cr);
        // Passes 1 as the side, since the canvas is already scaled. It comes after the pattern and
        // the outline, so it covers them.
        if (!brand.empty()) sponsorBand(cr, 1, brand);
        const auto badges = meta.is_object() ? meta.value("badge", nlohmann::json::array()) : nlohmann::json::array();
        // Anything but an array counts as no badges. The chosen array is a temporary that the
        // range-for keeps alive until the loop ends.
        for (const auto& badge : badges.is_array() ? badges : nlohmann::json::array()) {
            // An entry that isn't a string becomes "", which matches no code and draws nothing, as
            // does an unlisted code.
            const std::string code = badge.is_string() ? badge.get<std::string>() : "";
            if (code == "01") designPatch(cr, 0.12, 0.33, 0.035, 0xf2c740);
            else if (code == "03") designPatch(cr, 0.64, 0.30, 0.05, 0x296bdb);
            else if (code == "04") designPatch(cr, 0.88, 0.33, 0.035, 0x33b366);
            else if (code == "05" || code == "06" || code == "07") {
                // The code's second digit gives the count: "05" is one star, "07" is three.
                const int stars = code[1] - '4';
                source(cr, 0xedbd33);
                for (int i = 0; i < stars; ++i) {
                    // The row is centred on 0.64 whatever its length: three stars sit at -1, 0 and
                    // 1 steps of 0.0432, two at half a step to either side.
                    designRegular(cr, 0.64 + (i - (stars - 1) / 2.0) * 0.018 * 2.4, 0.215, 0.018, 5, 0.45, 0);
                    cairo_fill(cr);
                }
            }
        }
    });
}

// Only sets the path; logoDesign calls it anew for the fill, the clip and the outline, each of
// which uses the path up. Its caller keeps `shape` within 1 to 12, and 12 is the default branch, a
// twelve-pointed star with shallow notches.
void designLogoShape(cairo_t* cr, int shape) {
    cairo_new_path(cr);
    switch (shape) {
    case 1: cairo_arc(cr, 0.5, 0.5, 0.44, 0, 2 * std::numbers::pi); break;
    case 2: {
        const double x = 0.08, y = 0.08, w = 0.84, r = 0.18;
        cairo_arc(cr, x + w - r, y + r, r, -std::numbers::pi / 2, 0);
        cairo_arc(cr, x + w - r, y + w - r, r, 0, std::numbers::pi / 2);
        cairo_arc(cr, x + r, y + w - r, r, std::numbers::pi / 2, std::numbers::pi);
        cairo_arc(cr, x + r, y + r, r, std::numbers::pi, 3 * std::numbers::pi / 2);
        cairo_close_path(cr);
        break;
    }
    case 3:
        cairo_move_to(cr, 0.1, 0.08);
        cairo_line_to(cr, 0.9, 0.08);
        cairo_line_to(cr, 0.9, 0.5);
        cairo_curve_to(cr, 0.89, 0.71, 0.75, 0.86, 0.5, 0.95);
        cairo_curve_to(cr, 0.25, 0.86, 0.11, 0.71, 0.1, 0.5);
        cairo_close_path(cr);
        break;
    // Turned by half the angle between corners, so a flat side and not a corner is on top; the
    // octagon does the same.
    case 4: designRegular(cr, 0.5, 0.5, 0.45, 6, 1, std::numbers::pi / 6); break;
    case 5: designRegular(cr, 0.5, 0.5, 0.46, 4, 1, 0); break;
    case 6: designRegular(cr, 0.5, 0.5, 0.45, 8, 1, std::numbers::pi / 8); break;
    // The centre is lowered because a pentagon with a corner on top reaches less far below its
    // centre than above it.
    case 7: designRegular(cr, 0.5, 0.53, 0.45, 5, 1, 0); break;
    case 8: cairo_rectangle(cr, 0.1, 0.1, 0.8, 0.8); break;
    case 9:
        cairo_move_to(cr, 0.12, 0.12);
        cairo_curve_to(cr, 0.37, 0.05, 0.63, 0.05, 0.88, 0.12);
        cairo_line_to(cr, 0.88, 0.45);
        cairo_curve_to(cr, 0.87, 0.68, 0.74, 0.85, 0.5, 0.95);
        cairo_curve_to(cr, 0.26, 0.85, 0.13, 0.68, 0.12, 0.45);
        cairo_close_path(cr);
        break;
    case 10:
        // An ellipse is a circle under an uneven scale. The scale is undone before returning,
        // since it would also distort the pen that strokes the outline; the path keeps its shape.
        cairo_save(cr);
        cairo_translate(cr, 0.5, 0.5);
        cairo_scale(cr, 0.34, 0.46);
        cairo_arc(cr, 0, 0, 1, 0, 2 * std::numbers::pi);
        cairo_restore(cr);
        break;
    case 11: designPolygon(cr, {{0.08, 0.1}, {0.92, 0.1}, {0.92, 0.35}, {0.5, 0.95}, {0.08, 0.35}}); break;
    default: designRegular(cr, 0.5, 0.5, 0.47, 12, 0.86, 0); break;
    }
}

// Paints in the caller's source and under its clip, so shapes may run out to the unit square's
// edges. 0, also the value of a missing "motivo", leaves the logo plain, and numbers above 5 all
// draw the ring.
void designLogoPattern(cairo_t* cr, int pattern) {
    switch (pattern) {
    case 0: break;
    case 1: designRect(cr, 0, 0, 0.5, 1); break;
    case 2: designRect(cr, 0, 0, 1, 0.5); break;
    case 3:
        designPolygon(cr, {{0, 0}, {1, 0}, {0, 1}});
        cairo_fill(cr);
        break;
    case 4:
        // Nine equal bands, of which four are painted.
        for (int i = 0; i < 4; ++i) designRect(cr, (2 * i + 1) / 9.0, 0, 1 / 9.0, 1);
        break;
    case 5:
        designRect(cr, 0.4, 0, 0.2, 1);
        designRect(cr, 0, 0.4, 1, 0.2);
        break;
    default:
        cairo_new_path(cr);
        // Both circles turn the same way, so the default winding rule would fill the middle too;
        // even-odd leaves the ring between 0.26 and 0.36.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        cairo_arc(cr, 0.5, 0.5, 0.36, 0, 2 * std::numbers::pi);
        cairo_new_sub_path(cr);
        cairo_arc(cr, 0.5, 0.5, 0.26, 0, 2 * std::numbers::pi);
        cairo_fill(cr);
        // The fill rule belongs to the context and outlasts the fill, so it is put back for the
        // shapes drawn next.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        break;
    }
}

// Six kinds of symbol, seven of each.
void designLogoSymbol(cairo_t* cr, int symbol) {
    // 0, a missing "simbolo", draws none.
    if (symbol < 1) return;
    // Symbol 9 is kind 2 at step 1: a ring whose hole has a radius of 0.2 × 0.42 = 0.084. The
    // steps add points to stars and sides to polygons, widen the ring's hole, turn the cross,
    // fatten the crescent, and stack or thicken the chevrons.
    const int kind = (symbol - 1) % 6, step = (symbol - 1) / 6;
    switch (kind) {
    case 0:
        designRegular(cr, 0.5, 0.5, 0.22, 5 + step, 0.45, 0);
        cairo_fill(cr);
        break;
    case 1:
        designRegular(cr, 0.5, 0.5, 0.2, 3 + step, 1, 0);
        cairo_fill(cr);
        break;
    case 2: {
        const double inner = 0.2 * (0.35 + 0.07 * step);
        cairo_new_path(cr);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        cairo_arc(cr, 0.5, 0.5, 0.2, 0, 2 * std::numbers::pi);
        cairo_new_sub_path(cr);
        cairo_arc(cr, 0.5, 0.5, inner, 0, 2 * std::numbers::pi);
        cairo_fill(cr);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        break;
    }
    case 3:
        cairo_save(cr);
        cairo_translate(cr, 0.5, 0.5);
        // Fifteen degrees a step, about the logo's centre, which the translation has made the
        // origin.
        cairo_rotate(cr, step * std::numbers::pi / 12);
        designRect(cr, -0.2, -0.05, 0.4, 0.1);
        designRect(cr, -0.05, -0.2, 0.1, 0.4);
        cairo_restore(cr);
        break;
    case 4:
        // A crescent: the disc less a disc beside it.
        cairo_save(cr);
        cairo_new_path(cr);
        cairo_arc(cr, 0.5, 0.5, 0.2, 0, 2 * std::numbers::pi);
        cairo_clip(cr);
        // Within the clip of the first disc, the square less the second disc is filled, which
        // leaves the crescent. Each step moves the second disc further away, so the crescent
        // grows; the restore puts back the fill rule along with the clip.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        cairo_rectangle(cr, 0, 0, 1, 1);
        cairo_new_sub_path(cr);
        cairo_arc(cr, 0.56 + 0.02 * step, 0.46, 0.2, 0, 2 * std::numbers::pi);
        cairo_fill(cr);
        cairo_restore(cr);
        break;
    default: {
        // One to three chevrons stacked upwards, thicker after every three steps: step 4 gives two
        // of thickness 0.07.
        const int count = 1 + step % 3;
        const double t = 0.05 + 0.02 * (step / 3);
        for (int i = 0; i < count; ++i) {
            const double y = 0.62 - i * 0.13;
            designPolygon(cr, {{0.3, y}, {0.5, y - 0.14}, {0.7, y}, {0.7, y + t}, {0.5, y - 0.14 + t}, {0.3, y + t}});
            cairo_fill(cr);
        }
        break;
    }
    }
}

// Builds the logo in layers: shape, pattern, symbol, light, outline. The order matters, because
// each layer paints over those before it.
std::string logoDesign(const nlohmann::json& meta) {
    const auto first = designColour(meta, 0, 0xffffff), second = designColour(meta, 1, 0xf0f0f0),
               third = designColour(meta, 2, 0x000000);
    const int shape = designNumber(meta, "forma");
    const int pattern = designNumber(meta, "motivo"), symbol = designNumber(meta, "simbolo");
    return drawnPng(128, 128, [&](cairo_t* cr, double s, double) {
        cairo_scale(cr, s, s);
        // A shape that is missing or out of range becomes the disc.
        const int drawn = shape >= 1 && shape <= 12 ? shape : 1;
        designLogoShape(cr, drawn);
        source(cr, first);
        cairo_fill(cr);
        cairo_save(cr);
        designLogoShape(cr, drawn);
        cairo_clip(cr);
        source(cr, second);
        designLogoPattern(cr, pattern);
        source(cr, third);
        designLogoSymbol(cr, symbol);
        cairo_pattern_t* light = cairo_pattern_create_linear(0, 0, 0, 1);
        // A wash of white at the top that fades out and turns to black at the bottom, over pattern
        // and symbol alike.
        cairo_pattern_add_color_stop_rgba(light, 0, 1, 1, 1, 0.18);
        cairo_pattern_add_color_stop_rgba(light, 0.45, 0, 0, 0, 0);
        cairo_pattern_add_color_stop_rgba(light, 1, 0, 0, 0, 0.22);
        cairo_set_source(cr, light);
        cairo_paint(cr);
        cairo_pattern_destroy(light);
        // The clip is lifted first, or the outline would lose its outer half.
        cairo_restore(cr);
        designLogoShape(cr, drawn);
        source(cr, 0x000000, 0.35);
        cairo_set_line_width(cr, 0.02);
        cairo_stroke(cr);
    });
}

// What a team's shirt or logo, or a league's logo, is drawn from: the
// design it wears; null for a picture of no team or league.
nlohmann::json designOf(const Season& season, const State& state, const std::string& kind, const std::string& name) {
    // teamOf fills this in whenever it finds a team, so it is set by the time it is dereferenced.
    // The nulls returned here become a json null, which callers tell apart with is_object().
    const League* league = nullptr;
    if (kind == "shirt" || kind == "logo") {
        const auto* team = teamOf(season, name, &league);
        if (!team) return nullptr;
        return kind == "shirt" ? teamShirtDescription(season, state, *league, *team) : teamLogoDescription(state, *team);
    }
    if (kind == "league") {
        const auto id = numberIn(name);
        if (!id || !season.league(*id)) return nullptr;
        return leagueLogoDescription(state, *id);
    }
    return nullptr;
}

// Returns a picture for any kind and name: a team, club, player or league that isn't found gets
// grey or default colours. `design` must be what designOf gave for the same kind and name, since
// imageFor's cache key is built from it.
std::string drawnFor(const Season& season, const std::string& kind, const std::string& name, const nlohmann::json& design) {
    const std::uint32_t grey = 0x9ca3af, white = 0xffffff;
    if (kind == "shirt") {
        const auto brand = brandOnShirt(name);
        if (design.is_object()) return shirtDesign(design, brand);
        return brand.empty() ? shirt(grey, white) : sponsoredShirt(grey, white, brand);
    }
    if (kind == "logo") return design.is_object() ? logoDesign(design) : teamLogo(grey, white, "?");
    if (kind == "club") {
        const auto id = numberIn(name);
        const auto* club = id ? season.club(*id) : nullptr;
        return club ? crest(parseColour(club->colour, grey), parseColour(club->secondColour, white), club->code)
                    : crest(grey, white, "?");
    }
    if (kind == "player") {
        const auto id = numberIn(name);
        const auto* player = id ? season.player(*id) : nullptr;
        const auto* club = player ? season.club(player->clubId) : nullptr;
        // The initials need both the player and a known club; otherwise the silhouette is grey
        // with nothing on its chest.
        return club ? portrait(parseColour(club->colour, grey), parseColour(club->secondColour, white), initialsOf(player->name))
                    : portrait(grey, white, "");
    }
    if (kind == "league") return design.is_object() ? logoDesign(design) : leagueBadge("LEGA");
    if (kind == "category") return categoryIcon(numberIn(name).value_or(0));
    if (kind == "video") {
        const auto id = numberIn(name);
        const auto* club = id ? clubOfVideo(season, *id) : nullptr;
        return banner(320, 180, club ? parseColour(club->colour, 0x1e3a8a) : 0x1e3a8a,
                      club ? parseColour(club->secondColour, 0xf97316) : 0xf97316, "", true);
    }
    // A news article "3000 + day" is about that matchday.
    if (kind == "news") {
        const auto id = numberIn(name);
        // 3005 is day 5 and titled "5ª giornata"; a day outside the season, or no number, is
        // titled "Serie A".
        const int day = id ? *id % 1000 : 0;
        return banner(320, 180, 0x1e3a8a, 0xf97316,
                      day >= 1 && day <= Season::days ? std::to_string(day) + "\u00aa giornata" : "Serie A", false);
    }
    // "<brand>.png", or "<brand>-<slot>-<width>x<height>.png" for a placement's own size.
    if (kind == "sponsor") {
        const std::string stem = name.substr(0, name.find('.'));
        std::string title = stem.substr(0, stem.find('-'));
        for (auto& c : title) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        // The stem has to be longer than the suffix, so there is always something before
        // "-maglia".
        if (const std::string overlay = "-maglia";
            stem.size() > overlay.size() && stem.compare(stem.size() - overlay.size(), overlay.size(), overlay) == 0)
            return sponsorOverlay(title);
        int width = 320, height = 50;
        if (const auto dash = stem.rfind('-'); dash != std::string::npos && dash + 1 < stem.size()) {
            const std::string size = stem.substr(dash + 1);
            const auto x = size.find('x');
            int w = 0, h = 0;
            // The part after the last dash must be digits, one 'x', digits. The next line also
            // caps each side at four digits, so stoi can't overflow.
            const bool digits = x != std::string::npos && x > 0 && x + 1 < size.size() &&
                                size.find_first_not_of("0123456789x") == std::string::npos &&
                                size.find('x', x + 1) == std::string::npos;
            if (digits && x <= 4 && size.size() - x - 1 <= 4) w = std::stoi(size.substr(0, x)), h = std::stoi(size.substr(x + 1));
            // Kept to sizes a slot can show.
            if (w >= 16 && w <= 1024 && h >= 16 && h <= 1024) width = w, height = h;
        }
        return banner(width, height, 0x111827, 0xf97316, title, false);
    }
    if (kind == "res" && name == "novita-chat.png") return chatIllustration();
    // An unknown kind still gets a picture, a plain wash without a title.
    return banner(128, 128, 0x1e3a8a, 0x9ca3af, "", false);
}

} // namespace images_detail

// Paints the half-open rectangle from (x0, y0) up to but not including (x1, y1), clipped to the
// canvas, so callers may pass coordinates outside it. Pixels are four bytes, red, green, blue and
// alpha, row after row; alpha is set to opaque.
void Canvas::fill(int x0, int y0, int x1, int y1, std::uint32_t rgb) {
    for (int y = std::max(0, y0); y < std::min(height, y1); ++y)
        for (int x = std::max(0, x0); x < std::min(width, x1); ++x) {
            auto* p = &pixels[static_cast<std::size_t>((y * width + x) * 4)];
            p[0] = static_cast<std::uint8_t>(rgb >> 16), p[1] = static_cast<std::uint8_t>(rgb >> 8);
            p[2] = static_cast<std::uint8_t>(rgb), p[3] = 255;
        }
}

// Bounds are inclusive, so a radius of 8 is 17 pixels across. Painting goes through fill one pixel
// at a time, which clips a disc that hangs over the edge.
void Canvas::disc(int cx, int cy, int radius, std::uint32_t rgb) {
    for (int y = cy - radius; y <= cy + radius; ++y)
        for (int x = cx - radius; x <= cx + radius; ++x)
            if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius) fill(x, y, x + 1, y + 1, rgb);
}

// Writes an RGBA PNG without compressing it, so it needs no zlib: the pixels go into stored blocks
// and only the two checksums are computed. Files are slightly larger than the raw pixels.
std::string encodePng(const Canvas& canvas) {
    using namespace images_detail;
    std::string raw;
    for (int y = 0; y < canvas.height; ++y) {
        // PNG puts a filter type before each row, so a 640 × 480 canvas becomes 480 × 2561 bytes.
        raw += '\0'; // no filter
        raw.append(reinterpret_cast<const char*>(&canvas.pixels[static_cast<std::size_t>(y * canvas.width * 4)]),
                   static_cast<std::size_t>(canvas.width * 4));
    }
    // zlib stream of stored blocks.
    std::string z = "\x78\x01";
    // A stored block's length has 16 bits, hence 65535 at most: the 1,229,280 bytes of a 640 × 480
    // canvas take 19 blocks. The `at == 0` lets empty data through once, because a stream needs a
    // final block.
    for (std::size_t at = 0; at < raw.size() || at == 0; at += 65535) {
        const std::size_t len = std::min<std::size_t>(65535, raw.size() - at);
        const bool last = at + len >= raw.size();
        // The lowest bit marks the final block and the next two, left at zero, mean stored; the
        // rest of the byte is padding.
        z += static_cast<char>(last ? 1 : 0);
        // The length and then its ones' complement, both low byte first, unlike the big-endian
        // integers around them.
        z += static_cast<char>(len & 0xff), z += static_cast<char>(len >> 8);
        z += static_cast<char>(~len & 0xff), z += static_cast<char>((~len >> 8) & 0xff);
        z.append(raw, at, len);
        if (last) break;
    }
    // Adler-32 of the unpacked bytes, which ends a zlib stream. `b` adds up the already updated
    // `a`, so the order of the two assignments counts; the modulo at each byte keeps both sums
    // small.
    std::uint32_t a = 1, b = 0;
    for (unsigned char ch : raw) a = (a + ch) % 65521, b = (b + a) % 65521;
    put32(z, (b << 16) | a);
    std::string out = "\x89PNG\r\n\x1a\n";
    std::string header;
    put32(header, static_cast<std::uint32_t>(canvas.width));
    put32(header, static_cast<std::uint32_t>(canvas.height));
    // The length is given because the text holds zero bytes, at which a plain literal would end.
    // The fields are 8 bits a channel, colour type 6 (RGBA), then the standard compression and
    // filtering, without interlacing.
    header += std::string("\x08\x06\x00\x00\x00", 5);
    chunk(out, "IHDR", header);
    chunk(out, "IDAT", z);
    chunk(out, "IEND", "");
    return out;
}

// Gives nothing only for a path that doesn't start with "img/"; any other gets the uploaded, the
// kept or a newly drawn picture.
std::optional<std::string> imageFor(const Season& season, const State& state, const std::string& path, ImageCache& cache) {
    using namespace images_detail;
    if (path.rfind("img/", 0) != 0) return std::nullopt;
    // "img/logo/logo-70.png?v=2" gives the kind "logo" and the name "logo-70.png"; "img/x.png" has
    // no kind and ends as drawnFor's plain picture.
    const auto slash = path.find('/', 4);
    std::string kind = slash == std::string::npos ? "" : path.substr(4, slash - 4);
    std::string name = slash == std::string::npos ? path.substr(4) : path.substr(slash + 1);
    name = name.substr(0, name.find('?'));
    {
        std::lock_guard lock(cache.mutex);
        // Uploads win over drawings and are looked up by the whole path, "img/" included, less its
        // query.
        if (auto it = cache.uploaded.find(path.substr(0, path.find('?'))); it != cache.uploaded.end()) return it->second;
    }
    // The hall of fame and the podium ask for a team's logo under the static resources' base.
    if (kind == "res" && name.rfind("logo-", 0) == 0) kind = "logo";
    // Kept by what the picture shows, so a team that saves a new design gets a new one.
    const auto design = designOf(season, state, kind, name);
    // Uses the kind as changed above, so a logo asked for under "res" shares its entry with the
    // same name under "logo". The query isn't part of the key.
    std::string key = kind + "/" + name;
    if (design.is_object()) key += "#" + design.dump();
    {
        std::lock_guard lock(cache.mutex);
        if (auto it = cache.pictures.find(key); it != cache.pictures.end()) return it->second;
    }
    // Drawn outside the lock; two first asks may both draw the same picture.
    auto png = drawnFor(season, kind, name, design);
    std::lock_guard lock(cache.mutex);
    // When two callers drew the same picture, emplace keeps the first and both return that one.
    // The returned string is copied before the lock is released, since locals are destroyed after
    // the result is made.
    return cache.pictures.emplace(key, std::move(png)).first->second;
}

} // namespace drovo::sample

namespace drovo::sample {

namespace {

// Top to bottom from one colour to another.
void imagesGradient(Canvas& canvas, std::uint32_t top, std::uint32_t bottom) {
    for (int y = 0; y < canvas.height; ++y) {
        // Runs from 0 on the first row to 1 on the last; a canvas one row high would divide by
        // zero and takes the top colour.
        const double t = canvas.height > 1 ? static_cast<double>(y) / (canvas.height - 1) : 0;
        std::uint32_t rgb = 0;
        for (int shift : {16, 8, 0}) {
            const double a = (top >> shift) & 0xFF, b = (bottom >> shift) & 0xFF;
            // Each channel is blended on its own, as mixing the packed numbers would carry from
            // one into the next. From 0x2B to 0xF2 at t = 0.5 is 142.5, rounded to 143.
            rgb |= static_cast<std::uint32_t>(std::lround(a + (b - a) * t)) << shift;
        }
        canvas.fill(0, y, canvas.width, y + 1, rgb);
    }
}

} // namespace

// Writes three drawn photos into the folder, which is created if needed. Files already there are
// kept, so calling it again only adds what is missing; it returns false when the folder can't be
// made or a write fails.
bool writeDemoPhotos(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) return false;
    std::vector<std::pair<std::string, Canvas>> photos;
    // The pitch from the stands: grass stripes, the lines and the centre spot.
    Canvas pitch(640, 480);
    for (int band = 0; band < 8; ++band) pitch.fill(band * 80, 0, band * 80 + 80, 480, band % 2 ? 0x3E8E41 : 0x479A4B);
    pitch.fill(316, 0, 324, 480, 0xFFFFFF);
    pitch.disc(320, 240, 70, 0xFFFFFF);
    // The smaller disc in a grass colour turns the white one into a ring 6 pixels wide, and hides
    // the halfway line inside it; the spot goes on last.
    pitch.disc(320, 240, 64, 0x479A4B);
    pitch.disc(320, 240, 8, 0xFFFFFF);
    photos.emplace_back("campo.png", std::move(pitch));
    // A sunset over the sea.
    Canvas sunset(480, 640);
    imagesGradient(sunset, 0x2B2F77, 0xF28C38);
    sunset.disc(240, 420, 90, 0xFFD166);
    // Painted after the sun, which spans rows 330 to 510, so the sea hides its lower part from row
    // 440 on.
    sunset.fill(0, 440, 480, 640, 0x1D3557);
    photos.emplace_back("tramonto.png", std::move(sunset));
    // Eleven shirts in a row, the team's colours.
    Canvas team(600, 400);
    imagesGradient(team, 0xDDE7F0, 0xAFC3D6);
    for (int i = 0; i < 11; ++i) {
        // Six in the first row and five in the second, 95 pixels apart: the sixth starts at 505
        // and ends at 565, within the 600 of the canvas. The first one wears a colour of its own.
        const int x = 30 + (i % 6) * 95, y = i < 6 ? 90 : 230;
        team.fill(x, y, x + 60, y + 90, i == 0 ? 0xF1C40F : 0x1F4E9E);
        team.disc(x + 30, y - 20, 18, 0xE0AC69);
    }
    photos.emplace_back("squadra.png", std::move(team));
    for (const auto& [name, canvas] : photos) {
        const auto path = folder / name;
        // This overload reports through `error` and doesn't throw; when the check itself fails it
        // returns false, and the write is tried.
        if (std::filesystem::exists(path, error)) continue;
        const std::string bytes = encodePng(canvas);
        // Binary mode matters where text mode rewrites line ends, as on Windows: a PNG has newline
        // bytes in its very signature.
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) return false;
    }
    return true;
}

} // namespace drovo::sample
