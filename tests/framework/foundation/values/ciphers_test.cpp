#include <gmock/gmock.h>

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
        receiver.SetHexKey(sender.HexKey());
    }

    Bytes Seal(ByteView payload = {}) {
        sender.SetTextMessage("hello");
        sender.Encrypt(payload);
        return sender.Message();
    }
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
    ASSERT_EQ(blob.size(), 40u);
    EXPECT_THAT(TextOf(blob), StartsWith("abc"));
    receiver.SetNonSecretPayloadLength(3);
    EXPECT_EQ(Open(blob), "hello");
    for (size_t index = 0; index < blob.size(); ++index) {
        Bytes changed = blob;
        changed[index] ^= 1;
        EXPECT_THROW(Open(changed), CryptographicError);
        EXPECT_EQ(receiver.Message(), changed);
        changed.resize(index + 1);
        EXPECT_THROW(Open(changed), CryptographicError);
    }
}

TEST_F(SealedMessageTest, ANonceServesOneMessageAndMayTravelApart) {
    sender.SetHexNonce("0AFF");
    const Bytes blob = Seal();
    EXPECT_EQ(sender.HexNonce(), "0aff");
    receiver.SetNonce(sender.Nonce());
    EXPECT_EQ(Open({blob.begin() + 2, blob.end()}), "hello");

    const Bytes second = Seal();
    EXPECT_EQ(sender.Nonce()->size(), 16u);
    EXPECT_NE(Seal(), second);
}

TEST_F(SealedMessageTest, NamesWhatIsWrongWithItsInput) {
    EXPECT_THAT([] { BouncyCastle().Decrypt(); }, ThrowsMessage<InvalidOperationError>(StrEq("No key set")));
    EXPECT_THAT([&] { sender.Encrypt(); }, ThrowsMessage<InvalidOperationError>(StrEq("No message set")));
    EXPECT_THAT([&] { sender.SetKey(Bytes(16)); },
                ThrowsMessage<ArgumentError>(StrEq("Key needs to be {256} bits: Length: 128")));
    EXPECT_THAT([&] { sender.SetHexNonce("0g"); }, ThrowsMessage<ArgumentError>(StrEq("Invalid hex character 'g'")));
    EXPECT_THAT([&] { sender.SetHexNonce("abc"); }, ThrowsMessage<Error>(HasSubstr("odd number")));
}

TEST(AesHelperTest, TextTravelsAsPaddedUtf8) {
    using namespace Cryptography::AesHelper;
    const Bytes key(24, 1), iv(16, 2);
    const Base64String cipher = EncryptStringToBase64("éééééééé", key, iv);
    EXPECT_EQ(cipher.ToBytes().size(), 32u);
    EXPECT_EQ(DecryptStringFromBase64(cipher.ToString(), key, iv), "éééééééé");
    EXPECT_EQ(DecryptStringFromBytes(EncryptStringToBytes("\uFEFFa", key, iv), key, iv), "a");
    EXPECT_THAT([] { EncryptStringToBytes("", {}, {}); }, ThrowsMessage<ArgumentNullError>(HasSubstr("plainText")));
    EXPECT_THROW(DecryptStringFromBase64("?", key, iv), FormatError);
}

}
}
