/*
 * Checks authenticated encryption through a message wrapper, the cipher function beneath it, and a
 * separate helper that encrypts text. Encrypt replaces the wrapper's message with one blob made of
 * the open payload, the nonce, the ciphertext and the tag, and Decrypt turns such a blob back into
 * the message. The opening side needs the same key and the payload length, plus the nonce if it
 * does not travel in the blob, all set before Decrypt.
 */
#include <gmock/gmock.h>

#include "base/crypto.h"
#include "base/errors.h"
#include "framework/content/aes_helper.h"
#include "framework/foundation/bouncy_castle.h"

namespace Zelvoran {
namespace {

using namespace Base;
using namespace testing;

class SealedMessageTest : public Test {
protected:
    SealedMessageTest() {
        sender.SetRandomKey();
        // The key goes across as hex, so both ends agree only if the conversion works in both
        // directions.
        receiver.SetHexKey(sender.HexKey());
    }

    Bytes Seal(ByteView payload = {}) {
        // Has to be set again for every sealing, because Encrypt overwrites the message with the
        // blob.
        sender.SetTextMessage("hello");
        sender.Encrypt(payload);
        return sender.Message();
    }
    // If Decrypt throws, the exception leaves from here and the receiver keeps the blob as its
    // message.
    std::string Open(Bytes blob) {
        receiver.SetMessage(std::move(blob));
        receiver.Decrypt();
        return receiver.TextMessage();
    }

    BouncyCastle sender;
    BouncyCastle receiver;
};

TEST_F(SealedMessageTest, EveryByteOfTheBlobIsAuthenticated) {
    const Bytes blob = Seal(BytesOf("abc"));
    // 3 bytes of payload, 16 of nonce, 5 of ciphertext and 16 of tag; the ciphertext is as long as
    // "hello".
    ASSERT_EQ(blob.size(), 40u);
    EXPECT_THAT(TextOf(blob), StartsWith("abc"));
    receiver.SetNonSecretPayloadLength(3);
    EXPECT_EQ(Open(blob), "hello");
    // One flipped bit in turn in the payload, the nonce, the ciphertext and the tag: each must be
    // refused.
    for (size_t index = 0; index < blob.size(); ++index) {
        Bytes changed = blob;
        changed[index] ^= 1;
        EXPECT_THROW(Open(changed), CryptographicError);
        EXPECT_EQ(receiver.Message(), changed);
        // Cuts the blob down to 1, 2, 3 and more bytes. Those too short to hold even the payload
        // or the tag must fail with the same error.
        changed.resize(index + 1);
        EXPECT_THROW(Open(changed), CryptographicError);
    }
}

TEST_F(SealedMessageTest, ANonceServesOneMessageAndMayTravelApart) {
    // Two bytes are enough for a nonce, and hex is read in either case but given back in lower
    // case.
    sender.SetHexNonce("0AFF");
    const Bytes blob = Seal();
    EXPECT_EQ(sender.HexNonce(), "0aff");
    receiver.SetNonce(sender.Nonce());
    // There is no payload, so the nonce is the first two bytes. Once the receiver has been given a
    // nonce, it expects a blob without one.
    EXPECT_EQ(Open({blob.begin() + 2, blob.end()}), "hello");

    // The nonce set by hand was used up by the first message. Each further sealing draws a new one
    // of 16 bytes, so equal text under the same key gives different blobs. Repeating a nonce under
    // one key would break the protection of this mode.
    const Bytes second = Seal();
    EXPECT_EQ(sender.Nonce()->size(), 16u);
    EXPECT_NE(Seal(), second);
}

TEST_F(SealedMessageTest, NamesWhatIsWrongWithItsInput) {
    // Neither key nor message is set here, and the key is checked first. The sender below has a
    // key from the fixture, so it gets as far as the missing message.
    EXPECT_THAT([] { BouncyCastle().Decrypt(); }, ThrowsMessage<InvalidOperationError>(StrEq("No key set")));
    EXPECT_THAT([&] { sender.Encrypt(); }, ThrowsMessage<InvalidOperationError>(StrEq("No message set")));
    // 16 bytes are 128 bits. The braces belong to the expected text.
    EXPECT_THAT([&] { sender.SetKey(Bytes(16)); },
                ThrowsMessage<ArgumentError>(StrEq("Key needs to be {256} bits: Length: 128")));
    // An even length with a bad character and an odd length with good ones, so each check is
    // reached on its own.
    EXPECT_THAT([&] { sender.SetHexNonce("0g"); }, ThrowsMessage<ArgumentError>(StrEq("Invalid hex character 'g'")));
    EXPECT_THAT([&] { sender.SetHexNonce("abc"); }, ThrowsMessage<Error>(HasSubstr("odd number")));
}

// The published AES-256 cases of the mode's definition: no data, one zero block, and a message with associated data
// under a 96-bit, a 64-bit and a 480-bit nonce (the last two go through the hash, as a 128-bit one does).
TEST(AesGcmVectorsTest, PublishedCasesSealAndOpen) {
    const std::string key = "feffe9928665731c6d6a8f9467308308feffe9928665731c6d6a8f9467308308";
    const std::string plain =
        "d9313225f88406e5a55909c5aff5269a86a7a9531534f7da2e4c303d8a318a72"
        "1c3c0c95956809532fcf0e2449a6b525b16aedf5aa0de657ba637b39";
    const std::string associated = "feedfacedeadbeeffeedfacedeadbeefabaddad2";
    struct Case {
        std::string key, nonce, plain, associated, cipher, tag;
    };
    const Case cases[] = {
        {std::string(64, '0'), std::string(24, '0'), "", "", "", "530f8afbc74536b9a963b4f1c4cb738b"},
        {std::string(64, '0'), std::string(24, '0'), std::string(32, '0'), "", "cea7403d4d606b6e074ec5d3baf39d18",
         "d0d1c8a799996bf0265b98b5d48ab919"},
        {key, "cafebabefacedbaddecaf888", plain, associated,
         "522dc1f099567d07f47f37a32a84427d643a8cdcbfe5c0c97598a2bd2555d1aa"
         "8cb08e48590dbb3da7b08b1056828838c5f61e6393ba7a0abcc9f662",
         "76fc6ece0f4e1768cddf8853bb2d551b"},
        {key, "cafebabefacedbad", plain, associated,
         "c3762df1ca787d32ae47c13bf19844cbaf1ae14d0b976afac52ff7d79bba9de0"
         "feb582d33934a4f0954cc2363bc73f7862ac430e64abe499f47c9b1f",
         "3a337dbf46a792c45e454913fe2ea8f2"},
        {key,
         "9313225df88406e555909c5aff5269aa6a7a9538534f7da1e4c303d2a318a728"
         "c3c0c95156809539fcf0e2429a6b525416aedbf5a0de6a57a637b39b",
         plain, associated,
         "5a8def2f0c9e53f1f75d7853659e2a20eeb2b22aafde6419a058ab4f6f746bf4"
         "0fc0c3b780f244452da3ebf1c5d82cdea2418997200ef82e44ae7e3f",
         "a44a8266ee1c8eb0c8b5d4cf5ae9f19a"},
    };
    for (const Case& vector : cases) {
        if (vector.plain.empty()) {
            // The wrapper refuses an empty message, so this one checks the cipher beneath it.
            EXPECT_EQ(ToHex(EncryptAesGcm({}, FromHex(vector.key), FromHex(vector.nonce))), vector.tag);
            continue;
        }
        BouncyCastle sealer;
        sealer.SetHexKey(vector.key);
        sealer.SetHexNonce(vector.nonce);
        sealer.SetHexMessage(vector.plain);
        sealer.Encrypt(FromHex(vector.associated));
        EXPECT_EQ(sealer.HexMessage(), vector.associated + vector.nonce + vector.cipher + vector.tag) << vector.nonce;

        BouncyCastle opener;
        opener.SetHexKey(vector.key);
        opener.SetHexNonce(vector.nonce);
        // Two hex characters make a byte: the 40 characters of associated data are a payload of 20
        // bytes.
        opener.SetNonSecretPayloadLength(static_cast<int>(vector.associated.size() / 2));
        // The nonce is left out of the blob because it was set on the opener above.
        opener.SetHexMessage(vector.associated + vector.cipher + vector.tag);
        opener.Decrypt();
        EXPECT_EQ(opener.HexMessage(), vector.plain) << vector.nonce;
    }
}

TEST(AesHelperTest, TextTravelsAsPaddedUtf8) {
    using namespace Cryptography::AesHelper;
    // A key of 24 bytes selects AES with 192 bits; the initial vector is one block of 16 bytes.
    const Bytes key(24, 1), iv(16, 2);
    const Base64String cipher = EncryptStringToBase64("éééééééé", key, iv);
    // Each character takes two bytes in UTF-8, so the text fills 16 bytes exactly and the padding
    // adds a whole further block.
    EXPECT_EQ(cipher.ToBytes().size(), 32u);
    EXPECT_EQ(DecryptStringFromBase64(cipher.ToString(), key, iv), "éééééééé");
    // A leading byte order mark is dropped on the way back.
    EXPECT_EQ(DecryptStringFromBytes(EncryptStringToBytes("\uFEFFa", key, iv), key, iv), "a");
    // The key and the vector are empty too, but the text is checked first.
    EXPECT_THAT([] { EncryptStringToBytes("", {}, {}); }, ThrowsMessage<ArgumentNullError>(HasSubstr("plainText")));
    EXPECT_THROW(DecryptStringFromBase64("?", key, iv), FormatError);
}

}
}
