#pragma once

#include <optional>

#include "base/codecs.h"

namespace Zelvoran {

/// Encrypts or decrypts the message it holds with AES-GCM. A blob is the plain data, the nonce, the ciphertext and
/// the tag, with nothing between them.
class BouncyCastle {
public:
    static constexpr int DefaultKeyBitSize = 256;
    static constexpr int DefaultMacBitSize = 128;
    static constexpr int DefaultNonceBitSize = 128;

    explicit BouncyCastle(int keyBitSize = DefaultKeyBitSize, int macBitSize = DefaultMacBitSize,
                          int nonceBitSize = DefaultNonceBitSize)
        : keySize(keyBitSize), macSize(macBitSize), nonceSize(nonceBitSize) {}

    int KeySize() const { return keySize; }
    int MacSize() const { return macSize; }
    int NonceSize() const { return nonceSize; }

    const Base::Bytes& Key() const { return key; }
    std::string HexKey() const { return Base::ToHex(key); }
    std::string Base64Key() const { return Base::ToBase64(key); }
    /// Throws `ArgumentError` unless it has `KeySize` bits.
    void SetKey(Base::Bytes value);
    void SetHexKey(std::string_view text) { SetKey(DecodeHex(text)); }
    void SetBase64Key(std::string_view text) { SetKey(Base::FromBase64(text)); }
    void SetRandomKey();

    const Base::Bytes& Message() const { return message; }
    std::string TextMessage() const { return Base::TextOf(message); }
    std::string HexMessage() const { return Base::ToHex(message); }
    std::string Base64Message() const { return Base::ToBase64(message); }
    void SetMessage(Base::Bytes value) { message = std::move(value); }
    void SetTextMessage(std::string_view text) { message = Base::BytesOf(text); }
    void SetHexMessage(std::string_view text) { message = DecodeHex(text); }
    void SetBase64Message(std::string_view text) { message = Base::FromBase64(text); }

    /// The one last set or used. While there is one, `Decrypt` expects a blob without a nonce.
    const std::optional<Base::Bytes>& Nonce() const { return nonce; }
    std::string HexNonce() const { return nonce ? Base::ToHex(*nonce) : ""; }
    std::string Base64Nonce() const { return nonce ? Base::ToBase64(*nonce) : ""; }
    /// Serves one `Encrypt` only, since a repeated nonce gives the plaintext away; the next makes its own.
    void SetNonce(std::optional<Base::Bytes> value);
    void SetHexNonce(std::string_view text) { SetNonce(DecodeHex(text)); }
    void SetBase64Nonce(std::string_view text) { SetNonce(Base::FromBase64(text)); }

    /// How many bytes at the front of a blob `Decrypt` takes as plain data.
    int NonSecretPayloadLength() const { return nonSecretPayloadLength; }
    void SetNonSecretPayloadLength(int length) { nonSecretPayloadLength = length; }

    /// Replaces the message with its blob. The payload is authenticated but stays readable.
    void Encrypt(Base::ByteView nonSecretPayload = {});
    /// Replaces the blob with its plaintext. A damaged one throws `CryptographicError` and stays.
    void Decrypt();

private:
    static Base::Bytes DecodeHex(std::string_view text);
    void CheckReady() const;

    int keySize;
    int macSize;
    int nonceSize;
    Base::Bytes key;
    Base::Bytes message;
    std::optional<Base::Bytes> nonce;
    bool isNonceUnused = false;
    int nonSecretPayloadLength = 0;
};

}
