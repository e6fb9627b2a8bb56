/*
 * Checks hashes and keyed digests against published vectors, and random bytes, bounded random
 * numbers and UUIDs by their properties. Digests are compared as lower-case hex text. Random
 * results cannot be compared with fixed values, so those tests look at size, range, format and the
 * fact that two draws differ.
 */
#include <gtest/gtest.h>

#include "Platform/Foundation/Digest.hpp"
#include "Platform/Foundation/SecureRandom.hpp"
#include "Platform/Foundation/UUID.hpp"

using fnd::Digest;
using fnd::hexString;

TEST(Digest, Sha256AndMd5KnownVectors) {
    EXPECT_EQ(hexString(Digest::sha256("")), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(hexString(Digest::sha256("abc")), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // The byte and text overloads must hash the same content to the same digest.
    EXPECT_EQ(hexString(Digest::sha256(fnd::dataFromString("abc"))), hexString(Digest::sha256("abc")));
    EXPECT_EQ(hexString(Digest::md5("")), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(hexString(Digest::md5("The quick brown fox jumps over the lazy dog")), "9e107d9d372bb6826bd81d3542a419d6");
}

TEST(Digest, HmacSha256KnownVectors) {
    // RFC 4231 test cases 1 and 2.
    EXPECT_EQ(hexString(Digest::hmacSha256(fnd::Data(20, 0x0b), fnd::dataFromString("Hi There"))),
              "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7");
    EXPECT_EQ(hexString(Digest::hmacSha256("Jefe", "what do ya want for nothing?")),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
    // An empty key and message still give a digest.
    EXPECT_EQ(hexString(Digest::hmacSha256("", "")), "b613679a0814d9ec772f95d778c35fc5ff1697c493715653c6c712144292c5ad");
}

TEST(SecureRandom, GivesFreshBytesAndBoundedNumbers) {
    auto a = fnd::SecureRandom::bytes(32);
    auto b = fnd::SecureRandom::bytes(32);
    EXPECT_EQ(a.size(), 32u);
    // Two equal draws of 32 random bytes are too unlikely to matter, so equality would mean the
    // source repeats itself.
    EXPECT_NE(a, b);
    EXPECT_TRUE(fnd::SecureRandom::bytes(0).empty());
    // A bound of zero leaves no number below it, so the function answers 0.
    EXPECT_EQ(fnd::SecureRandom::uniform(0), 0u);
    // The bound is exclusive: results run from 0 to 6.
    for (int i = 0; i < 200; ++i) EXPECT_LT(fnd::SecureRandom::uniform(7), 7u);
}

TEST(UUID, RandomVersion4InUpperCaseAndParsing) {
    fnd::UUID a, b;
    EXPECT_NE(a, b);
    auto text = a.uuidString();
    ASSERT_EQ(text.size(), 36u);
    // Index 14 follows eight digits, a hyphen, four digits and another hyphen. It is the version
    // digit, 4 for random UUIDs.
    EXPECT_EQ(text[14], '4');
    // Index 19 opens the fourth group and carries the variant bits 10 at its top, which leaves 8,
    // 9, A or B.
    EXPECT_NE(std::string("89AB").find(text[19]), std::string::npos);
    for (char c : text) EXPECT_TRUE((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || c == '-') << text;
    EXPECT_EQ(fnd::UUID::fromString(text), a);

    // Lower case is accepted on input, while the output is in upper case.
    auto lower = fnd::UUID::fromString("e621e1f8-c36c-495a-93fc-0c247a3e6e5f");
    ASSERT_TRUE(lower);
    EXPECT_EQ(lower->uuidString(), "E621E1F8-C36C-495A-93FC-0C247A3E6E5F");
    // The rows lack hyphens, hold a G, run one character too long, or have an underscore in a
    // hyphen's place.
    for (auto bad : {"", "E621E1F8C36C495A93FC0C247A3E6E5F", "E621E1F8-C36C-495A-93FC-0C247A3E6E5G",
                     "E621E1F8-C36C-495A-93FC-0C247A3E6E5F0", "E621E1F8_C36C-495A-93FC-0C247A3E6E5F"})
        EXPECT_FALSE(fnd::UUID::fromString(bad)) << bad;
}
