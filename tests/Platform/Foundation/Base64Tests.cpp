/*
 * Checks Base64 encoding and decoding in both directions, for the standard and the URL-safe
 * alphabet. Known vectors fix the exact text, a round trip over many lengths covers the byte
 * values and the padding cases, and malformed texts must give an empty result instead of partial
 * data. Standard text needs its padding, while URL-safe text is read with or without it.
 */
#include <gtest/gtest.h>

#include "Platform/Foundation/Base64.hpp"

using fnd::Base64;
using fnd::Data;

TEST(Base64, EncodesTheKnownVectors) {
    // RFC 4648 test vectors.
    const std::pair<const char*, const char*> vectors[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (auto [plain, encoded] : vectors) {
        EXPECT_EQ(Base64::encode(std::string_view(plain)), encoded) << plain;
        auto back = Base64::decode(encoded);
        ASSERT_TRUE(back) << encoded;
        EXPECT_EQ(fnd::stringFromData(*back), plain);
    }
}

TEST(Base64, UrlSafeAlphabetAndOptionalPadding) {
    // Chosen to hit the two characters in which the alphabets differ: the first three bytes split
    // into the six-bit groups 62, 63, 62, 63, giving "+/+/", and 0xfe gives 63 and 32, "/g".
    Data bytes{0xfb, 0xff, 0xbf, 0xfe};
    EXPECT_EQ(Base64::encode(bytes), "+/+//g==");
    EXPECT_EQ(Base64::encode(bytes, Base64::Alphabet::urlSafe, false), "-_-__g");
    EXPECT_EQ(Base64::encode(bytes, Base64::Alphabet::urlSafe, true), "-_-__g==");
    EXPECT_EQ(Base64::decode("-_-__g", Base64::Alphabet::urlSafe), bytes);
    EXPECT_EQ(Base64::decode("-_-__g==", Base64::Alphabet::urlSafe), bytes);
    // Each alphabet rejects the other's characters.
    EXPECT_FALSE(Base64::decode("-_-__g==", Base64::Alphabet::standard));
    // Missing padding is allowed in this alphabet, so it is the plus and slash that cause the
    // refusal.
    EXPECT_FALSE(Base64::decode("+/+//g", Base64::Alphabet::urlSafe));
}

TEST(Base64, RoundTripsEveryByteValueAndLength) {
    for (std::size_t n = 0; n < 260; ++n) {
        Data bytes(n);
        // 37 is odd, so i * 37 takes 256 different values modulo 256 before repeating; buffers of
        // 256 bytes or more hold every byte value.
        for (std::size_t i = 0; i < n; ++i) bytes[i] = static_cast<std::uint8_t>((i * 37 + n) & 0xff);
        for (auto alphabet : {Base64::Alphabet::standard, Base64::Alphabet::urlSafe}) {
            for (bool pad : {true, false}) {
                // Unpadded standard text is refused by the decoder, so that pair cannot make the
                // round trip.
                if (alphabet == Base64::Alphabet::standard && !pad) continue;
                auto text = Base64::encode(bytes, alphabet, pad);
                EXPECT_EQ(Base64::decode(text, alphabet), bytes) << n;
            }
        }
    }
}

TEST(Base64, RejectsMalformedText) {
    const char* bad[] = {"Zg",        // standard needs its padding
                         "Zg=",       // wrong padding
                         "Z",         // a dangling character
                         "Zm9v YmFy", // white space
                         "Zg==Zg==",  // data after padding
                         "Zm9v\xff",  // outside the alphabet
                         "Zg==="};
    for (auto text : bad) EXPECT_FALSE(Base64::decode(text)) << text;
    // The last argument lets the decoder skip white space, here a space inside the text and a
    // newline at its end.
    EXPECT_EQ(fnd::stringFromData(*Base64::decode("Zm9v YmFy\n", Base64::Alphabet::standard, true)), "foobar");
}
