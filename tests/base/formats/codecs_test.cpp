/*
 * Checks encodings, gzip, digests, AES, GUIDs and URIs, with no state shared between tests.
 * Expected values are mostly written out, because a round trip alone would also pass if both
 * directions made the same mistake. Damaged or malformed input must end in an error or an empty
 * result, not in wrong data.
 */
#include "base/codecs.h"

#include <gmock/gmock.h>

#include "base/crypto.h"
#include "base/errors.h"
#include "base/guid.h"
#include "base/random.h"
#include "base/uri.h"

namespace Base {
namespace {

TEST(CodecsTest, Base64FollowsRfc4648) {
    // The lengths need no, two and one padding characters. The last pair reaches `+` and `/`, the
    // two signs that the URL alphabet replaces.
    for (const auto& [plain, coded] :
         {std::pair("", ""), {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {"\xFB\xFF", "+/8="}}) {
        EXPECT_EQ(ToBase64(BytesOf(plain)), coded);
        EXPECT_EQ(TextOf(FromBase64(coded)), plain);
    }
    EXPECT_EQ(TextOf(FromBase64("Zm9v\r\nYg==")), "foob");
    // In turn: padding left out, too few bits for a byte, data after the padding, and a sign of
    // the URL alphabet.
    for (const char* broken : {"Zg", "Z===", "Zg==Zg==", "Zm-v"})
        EXPECT_THROW(FromBase64(broken), FormatError) << broken;
}

TEST(CodecsTest, GzipReadsOthersAndRefusesDamage) {
    const Bytes fromGzipTool = FromHex("1f8b08000000000000032b2e492cc9cccf0300b1f8399f07000000");
    EXPECT_EQ(TextOf(Gunzip(fromGzipTool)), "station");

    const Bytes large(100'000, 'x');
    Bytes packed = Gzip(large);
    EXPECT_EQ(Gunzip(packed), large);
    EXPECT_EQ(Gunzip(Gzip({})), Bytes());
    // The second argument limits the unpacked size, which a small input can make huge.
    EXPECT_THROW(Gunzip(packed, 50'000), FormatError);
    EXPECT_THROW(Gunzip(ByteView(packed).first(packed.size() - 1)), FormatError);
    // Gzip ends with four bytes of CRC-32 and four of length, so this is the first checksum byte.
    // The data itself stays intact.
    const size_t checksum = packed.size() - 8;
    packed[checksum] ^= 1;
    EXPECT_THROW(Gunzip(packed), FormatError);
}

TEST(CryptoTest, DigestsMatchThePublishedValues) {
    EXPECT_EQ(ToUpperHex(Md5(BytesOf("abc"))), "900150983CD24FB0D6963F7D28E17F72");
    EXPECT_EQ(Crc32(BytesOf("123456789")), 0xCBF43926);
}

TEST(CryptoTest, CbcMatchesThePublishedBlockAndPadsIt) {
    const Bytes key = FromHex("2b7e151628aed2a6abf7158809cf4f3c");
    const Bytes iv = FromHex("000102030405060708090a0b0c0d0e0f");
    const Bytes plain = FromHex("6bc1bee22e409f96e93d7e117393172a");
    const Bytes cipher = EncryptAesCbc(plain, key, iv);
    // A plain text that fills its block gets a whole block of padding, hence 32 more digits.
    EXPECT_THAT(ToHex(cipher), testing::MatchesRegex("7649abac8119b246cee98e9b12e9197d.{32}"));
    EXPECT_EQ(DecryptAesCbc(cipher, key, iv), plain);
    // Without that block the text's last byte, 0x2a, is read as a padding length, and 42 is more
    // than 16.
    EXPECT_THROW(DecryptAesCbc(ByteView(cipher).first(16), key, iv), CryptographicError);
    EXPECT_THROW(EncryptAesCbc(plain, Bytes(15), iv), CryptographicError);
    EXPECT_THROW(EncryptAesCbc(plain, key, Bytes(15)), CryptographicError);
}

TEST(CryptoTest, GcmMatchesThePublishedValuesAndVerifiesItsTag) {
    // The tag follows the ciphertext: 16 + 16 bytes, so 64 digits.
    EXPECT_EQ(ToHex(EncryptAesGcm(Bytes(16), Bytes(32), Bytes(12))),
              "cea7403d4d606b6e074ec5d3baf39d18d0d1c8a799996bf0265b98b5d48ab919");

    const Bytes key = FromHex("feffe9928665731c6d6a8f9467308308");
    // Eight bytes instead of the usual twelve make GCM derive its starting counter by hashing.
    const Bytes shortNonce = FromHex("cafebabefacedbad");
    const Bytes associated = FromHex("feedfacedeadbeeffeedfacedeadbeefabaddad2");
    const Bytes plain = FromHex(
        "d9313225f88406e5a55909c5aff5269a86a7a9531534f7da2e4c303d8a318a72"
        "1c3c0c95956809532fcf0e2449a6b525b16aedf5aa0de657ba637b39");
    const Bytes sealed = EncryptAesGcm(plain, key, shortNonce, associated, 12);
    EXPECT_THAT(ToHex(sealed), testing::EndsWith("3612d2e79e3b0785561be14a"));
    EXPECT_EQ(DecryptAesGcm(sealed, key, shortNonce, associated, 12), plain);
    // The associated data is not part of the sealed bytes, but the tag covers it.
    EXPECT_THROW(DecryptAesGcm(sealed, key, shortNonce, {}, 12), CryptographicError);
    EXPECT_THROW(DecryptAesGcm(Bytes(3), key, shortNonce), CryptographicError);
}

TEST(GuidTest, IsOfVersionFourAndRepeatsOnlyWithASeed) {
    EXPECT_THAT(NewGuid(),
                testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
    EXPECT_NE(NewGuid(), NewGuid());
    Random one(7), other(7);
    EXPECT_EQ(NewGuid(one), NewGuid(other));
}

TEST(UriTest, SplitsAndNormalises) {
    // The default port is dropped from the text, yet `Port` still tells it. A lone `%` becomes
    // `%25`, while `%21` stays and is decoded only in `LocalPath`.
    const Uri uri("HTTPS://me@Example.ORG:443/a/./b/../my pic%21.png?x=1&y=100%#top");
    EXPECT_EQ(uri.AbsoluteUri(), "https://me@example.org/a/my%20pic%21.png?x=1&y=100%25#top");
    EXPECT_EQ(uri.Host(), "example.org");
    EXPECT_EQ(uri.Port(), 443);
    EXPECT_EQ(uri.LocalPath(), "/a/my pic!.png");
    EXPECT_EQ(uri.Query(), "?x=1&y=100%25");
    for (const char* text : {"mailto:a@example.org?subject=x", "http://[::1]:8080/", "game:///open"}) {
        EXPECT_EQ(Uri(text).AbsoluteUri(), text);
    }
    // A path is taken literally: `%20` is no escape and `#` starts no fragment.
    EXPECT_EQ(Uri::FromFilePath("/data/50%20 #1").LocalPath(), "/data/50%20 #1");
    for (const char* text : {"", "example.org/a", "1a://b", "http://", "http://a b/", "http://a:99999/"}) {
        EXPECT_FALSE(Uri::TryParse(text)) << text;
    }
}

TEST(UriTest, EscapesBytesAndLeavesPlusAloneWhenUnescaping) {
    EXPECT_EQ(EscapeUrl("é +a@b", "@"), "%C3%A9%20%2Ba@b");
    EXPECT_EQ(UnescapeUrl("%c3%A9+%zz%4"), "é+%zz%4");
}

}
}
