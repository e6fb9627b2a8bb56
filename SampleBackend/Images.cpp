#include "SampleBackend/Images.hpp"

#include <array>

namespace drovo::sample {

namespace images_detail {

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
    std::uint32_t c = 0xffffffffu;
    for (std::size_t i = from; i < bytes.size(); ++i) c = table[(c ^ static_cast<std::uint8_t>(bytes[i])) & 0xff] ^ (c >> 8);
    return c ^ 0xffffffffu;
}

void put32(std::string& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((v >> shift) & 0xff);
}

void chunk(std::string& out, const char* type, const std::string& data) {
    put32(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t start = out.size();
    out += type;
    out += data;
    put32(out, crc32(out, start));
}

std::uint32_t parseColour(const std::string& hex, std::uint32_t fallback) {
    if (hex.size() != 6) return fallback;
    try {
        return static_cast<std::uint32_t>(std::stoul(hex, nullptr, 16));
    } catch (...) {
        return fallback;
    }
}

// The number in a name such as "maglia-70.png"; none without one.
std::optional<int> numberIn(const std::string& name) {
    std::string digits;
    for (char c : name) {
        if (c >= '0' && c <= '9') digits += c;
        else if (!digits.empty()) break;
    }
    if (digits.empty() || digits.size() > 9) return std::nullopt;
    return std::stoi(digits);
}

const FantasyTeam* teamOf(const Season& season, const std::string& name) {
    auto id = numberIn(name);
    if (!id) return nullptr;
    for (const auto& league : season.leagues())
        if (const auto* team = league.team(*id)) return team;
    return nullptr;
}

Canvas shirt(std::uint32_t colour, std::uint32_t second) {
    Canvas c(64, 64);
    c.fill(18, 8, 46, 58, colour);   // body
    c.fill(4, 10, 18, 26, colour);   // sleeves
    c.fill(46, 10, 60, 26, colour);
    c.fill(28, 8, 36, 58, second);   // stripe
    c.fill(26, 6, 38, 10, second);   // collar
    return c;
}

Canvas badge(std::uint32_t colour, std::uint32_t second) {
    Canvas c(64, 64);
    c.disc(32, 32, 30, second);
    c.disc(32, 32, 25, colour);
    c.fill(22, 29, 42, 35, second);
    return c;
}

Canvas portrait(std::uint32_t colour, std::uint32_t second) {
    Canvas c(64, 64);
    c.fill(0, 0, 64, 64, 0xe5e7eb);
    c.fill(12, 42, 52, 64, colour);  // shoulders
    c.fill(28, 42, 36, 64, second);
    c.disc(32, 26, 13, 0xd6a77a);    // head
    return c;
}

} // namespace images_detail

void Canvas::fill(int x0, int y0, int x1, int y1, std::uint32_t rgb) {
    for (int y = std::max(0, y0); y < std::min(height, y1); ++y)
        for (int x = std::max(0, x0); x < std::min(width, x1); ++x) {
            auto* p = &pixels[static_cast<std::size_t>((y * width + x) * 4)];
            p[0] = static_cast<std::uint8_t>(rgb >> 16), p[1] = static_cast<std::uint8_t>(rgb >> 8);
            p[2] = static_cast<std::uint8_t>(rgb), p[3] = 255;
        }
}

void Canvas::disc(int cx, int cy, int radius, std::uint32_t rgb) {
    for (int y = cy - radius; y <= cy + radius; ++y)
        for (int x = cx - radius; x <= cx + radius; ++x)
            if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius) fill(x, y, x + 1, y + 1, rgb);
}

std::string encodePng(const Canvas& canvas) {
    using namespace images_detail;
    std::string raw;
    for (int y = 0; y < canvas.height; ++y) {
        raw += '\0'; // no filter
        raw.append(reinterpret_cast<const char*>(&canvas.pixels[static_cast<std::size_t>(y * canvas.width * 4)]),
                   static_cast<std::size_t>(canvas.width * 4));
    }
    // zlib stream of stored blocks.
    std::string z = "\x78\x01";
    for (std::size_t at = 0; at < raw.size() || at == 0; at += 65535) {
        const std::size_t len = std::min<std::size_t>(65535, raw.size() - at);
        const bool last = at + len >= raw.size();
        z += static_cast<char>(last ? 1 : 0);
        z += static_cast<char>(len & 0xff), z += static_cast<char>(len >> 8);
        z += static_cast<char>(~len & 0xff), z += static_cast<char>((~len >> 8) & 0xff);
        z.append(raw, at, len);
        if (last) break;
    }
    std::uint32_t a = 1, b = 0;
    for (unsigned char ch : raw) a = (a + ch) % 65521, b = (b + a) % 65521;
    put32(z, (b << 16) | a);
    std::string out = "\x89PNG\r\n\x1a\n";
    std::string header;
    put32(header, static_cast<std::uint32_t>(canvas.width));
    put32(header, static_cast<std::uint32_t>(canvas.height));
    header += std::string("\x08\x06\x00\x00\x00", 5);
    chunk(out, "IHDR", header);
    chunk(out, "IDAT", z);
    chunk(out, "IEND", "");
    return out;
}

std::optional<std::string> imageFor(const Season& season, const std::string& path) {
    using namespace images_detail;
    if (path.rfind("img/", 0) != 0) return std::nullopt;
    const auto slash = path.find('/', 4);
    const std::string kind = slash == std::string::npos ? "" : path.substr(4, slash - 4);
    const std::string name = slash == std::string::npos ? path.substr(4) : path.substr(slash + 1);
    const std::uint32_t grey = 0x9ca3af, white = 0xffffff;
    if (kind == "shirt") {
        const auto* team = teamOf(season, name);
        return encodePng(team ? shirt(parseColour(team->shirtColour, grey), parseColour(team->shirtSecondColour, white))
                              : shirt(grey, white));
    }
    if (kind == "logo") {
        const auto* team = teamOf(season, name);
        return encodePng(team ? badge(parseColour(team->shirtSecondColour, grey), parseColour(team->shirtColour, white))
                              : badge(grey, white));
    }
    if (kind == "club") {
        const auto id = numberIn(name);
        const auto* club = id ? season.club(*id) : nullptr;
        return encodePng(club ? badge(parseColour(club->colour, grey), parseColour(club->secondColour, white))
                              : badge(grey, white));
    }
    if (kind == "player") {
        const auto id = numberIn(name);
        const auto* player = id ? season.player(*id) : nullptr;
        const auto* club = player ? season.club(player->clubId) : nullptr;
        return encodePng(club ? portrait(parseColour(club->colour, grey), parseColour(club->secondColour, white))
                              : portrait(grey, white));
    }
    Canvas tile(64, 64);
    tile.fill(0, 0, 64, 64, kind == "league" ? 0x1e3a8a : grey);
    tile.disc(32, 32, 16, white);
    return encodePng(tile);
}

} // namespace drovo::sample
