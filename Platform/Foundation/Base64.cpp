/*
 * Converts between bytes and Base64 text in a standard and a URL-style alphabet. Encoding turns
 * three bytes into four characters and handles one or two leftover bytes separately. Decoding
 * first maps characters to 6-bit values and checks length and padding, then packs the values into
 * bytes, so bad input yields no partial result.
 */
#include "Platform/Foundation/Base64.hpp"

#include <array>

namespace fnd {

namespace {

const char* alphabetChars(Base64::Alphabet a) {
    return a == Base64::Alphabet::standard ? "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/"
                                           : "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
}

std::string encodeBytes(const std::uint8_t* p, std::size_t n, Base64::Alphabet alphabet, bool pad) {
    const char* chars = alphabetChars(alphabet);
    std::string out;
    // Room for full padding: 4 bytes make (4 + 2) / 3 = 2 groups, so 8 characters.
    out.reserve((n + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= n; i += 3) {
        // The bytes of "Man", 77, 97 and 110, form 0x4D616E, which splits into 19, 22, 5 and 46:
        // "TWFu".
        std::uint32_t v = (std::uint32_t(p[i]) << 16) | (std::uint32_t(p[i + 1]) << 8) | p[i + 2];
        out.push_back(chars[(v >> 18) & 63]);
        out.push_back(chars[(v >> 12) & 63]);
        out.push_back(chars[(v >> 6) & 63]);
        out.push_back(chars[v & 63]);
    }
    std::size_t rest = n - i;
    // One byte fills two characters, the second topped up with four zero bits: "M" gives 19 and
    // 16, so "TQ", plus "==" when padded.
    if (rest == 1) {
        std::uint32_t v = std::uint32_t(p[i]) << 16;
        out.push_back(chars[(v >> 18) & 63]);
        out.push_back(chars[(v >> 12) & 63]);
        if (pad) out += "==";
    } else if (rest == 2) {
        std::uint32_t v = (std::uint32_t(p[i]) << 16) | (std::uint32_t(p[i + 1]) << 8);
        out.push_back(chars[(v >> 18) & 63]);
        out.push_back(chars[(v >> 12) & 63]);
        out.push_back(chars[(v >> 6) & 63]);
        if (pad) out.push_back('=');
    }
    return out;
}

} // namespace

std::string Base64::encode(const Data& data, Alphabet alphabet, bool pad) {
    return encodeBytes(data.data(), data.size(), alphabet, pad);
}

std::string Base64::encode(std::string_view bytes, Alphabet alphabet, bool pad) {
    return encodeBytes(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), alphabet, pad);
}

std::optional<Data> Base64::decode(std::string_view text, Alphabet alphabet, bool ignoreUnknownCharacters) {
    std::array<int, 256> table;
    table.fill(-1);
    const char* chars = alphabetChars(alphabet);
    // The cast keeps the index in 0 to 255 where char is signed.
    for (int i = 0; i < 64; ++i) table[static_cast<unsigned char>(chars[i])] = i;

    // Collect the sextets, then check the padding.
    std::string sextets;
    sextets.reserve(text.size());
    std::size_t padding = 0;
    for (char c : text) {
        auto u = static_cast<unsigned char>(c);
        if (c == '=') {
            ++padding;
            continue;
        }
        // Tested before the padding rule, so with ignoreUnknownCharacters a line break after '='
        // is still skipped.
        if (table[u] < 0) {
            if (ignoreUnknownCharacters) continue;
            return std::nullopt;
        }
        if (padding > 0) return std::nullopt; // data after padding
        sextets.push_back(static_cast<char>(table[u]));
    }
    std::size_t n = sextets.size();
    // A single leftover sextet has 6 bits, too few for a byte.
    if (n % 4 == 1) return std::nullopt;
    // The outer remainder turns 4 into 0 for whole groups: 8 sextets expect no padding, 6 expect
    // two.
    std::size_t expectedPadding = (4 - n % 4) % 4;
    if (padding != 0 && padding != expectedPadding) return std::nullopt;
    // The standard alphabet requires its padding; the other may leave it out, but a partial or
    // excess count was refused above.
    if (alphabet == Alphabet::standard && padding != expectedPadding) return std::nullopt;

    Data out;
    out.reserve(n / 4 * 3 + 2);
    std::size_t i = 0;
    for (; i + 4 <= n; i += 4) {
        std::uint32_t v = (std::uint32_t(sextets[i]) << 18) | (std::uint32_t(sextets[i + 1]) << 12) |
                          (std::uint32_t(sextets[i + 2]) << 6) | std::uint32_t(sextets[i + 3]);
        out.push_back(static_cast<std::uint8_t>(v >> 16));
        out.push_back(static_cast<std::uint8_t>(v >> 8));
        out.push_back(static_cast<std::uint8_t>(v));
    }
    std::size_t rest = n - i;
    // Two sextets carry 12 bits: the upper 8 make the byte and the lower 4 are dropped. Three
    // carry 18, giving two bytes with 2 bits dropped.
    if (rest == 2) {
        std::uint32_t v = (std::uint32_t(sextets[i]) << 18) | (std::uint32_t(sextets[i + 1]) << 12);
        out.push_back(static_cast<std::uint8_t>(v >> 16));
    } else if (rest == 3) {
        std::uint32_t v =
            (std::uint32_t(sextets[i]) << 18) | (std::uint32_t(sextets[i + 1]) << 12) | (std::uint32_t(sextets[i + 2]) << 6);
        out.push_back(static_cast<std::uint8_t>(v >> 16));
        out.push_back(static_cast<std::uint8_t>(v >> 8));
    }
    return out;
}

} // namespace fnd
