/*
 * Seals and opens one held message in place, so the result of Encrypt or Decrypt is read back from
 * the message. A key and a non-empty message must be set first. Encrypt writes its nonce into the
 * blob, while Decrypt reads one from there just when none is held.
 */
#include "framework/foundation/bouncy_castle.h"

#include <utility>

#include "base/crypto.h"
#include "base/errors.h"
#include "base/format.h"

namespace Zelvoran {

void BouncyCastle::SetKey(Base::Bytes value) {
    const auto bits = std::ssize(value) * 8;
    if (bits != keySize)
        throw Base::ArgumentError(Base::Concat("Key needs to be {", keySize, "} bits: Length: ", bits));
    key = std::move(value);
}

void BouncyCastle::SetRandomKey() { key = Base::SecureRandomBytes(keySize / 8); }

void BouncyCastle::SetNonce(std::optional<Base::Bytes> value) {
    nonce = std::move(value);
    // Marks a given nonce as fresh for the next Encrypt; setting none makes that call draw a
    // random one.
    isNonceUnused = nonce.has_value();
}

void BouncyCastle::Encrypt(Base::ByteView nonSecretPayload) {
    CheckReady();
    // The flag is cleared as it is read, so a second Encrypt draws a new nonce even though the old
    // one is still held.
    if (!std::exchange(isNonceUnused, false)) nonce = Base::SecureRandomBytes(nonceSize / 8);
    const Base::Bytes sealed = Base::EncryptAesGcm(message, key, *nonce, nonSecretPayload, macSize / 8);
    // With the default sizes, a 10-byte message and a 4-byte payload give 4 + 16 + 10 + 16 = 46
    // bytes.
    Base::Bytes blob(nonSecretPayload.begin(), nonSecretPayload.end());
    blob.insert(blob.end(), nonce->begin(), nonce->end());
    blob.insert(blob.end(), sealed.begin(), sealed.end());
    message = std::move(blob);
}

void BouncyCastle::Decrypt() {
    CheckReady();
    Base::ByteView rest = message;
    // Cuts the next bytes off the front of `rest` and throws when too few are left. The views
    // point into the message, which therefore must not change before decryption is done.
    const auto take = [&rest](int count) {
        if (count < 0 || count > std::ssize(rest)) throw Base::CryptographicError("The message is too short");
        return std::exchange(rest, rest.subspan(count)).first(count);
    };
    // The length is not stored in the blob, so it has to be set to the size of the payload given
    // to Encrypt, or authentication fails.
    const Base::ByteView payload = take(nonSecretPayloadLength);
    // A nonce left over from Encrypt counts as held too; clear it with SetNonce before opening a
    // blob that carries its own.
    const Base::ByteView usedNonce = nonce ? *nonce : take(nonceSize / 8);
    message = Base::DecryptAesGcm(rest, key, usedNonce, payload, macSize / 8);
}

Base::Bytes BouncyCastle::DecodeHex(std::string_view text) {
    if (text.size() % 2 != 0) throw Base::Error("Hex string cannot have an odd number of digits");
    for (const char digit : text) {
        if (Base::HexDigitValue(digit) < 0)
            throw Base::ArgumentError(Base::Concat("Invalid hex character '", digit, "'"));
    }
    return Base::FromHex(text);
}

void BouncyCastle::CheckReady() const {
    if (key.empty()) throw Base::InvalidOperationError("No key set");
    if (message.empty()) throw Base::InvalidOperationError("No message set");
}

}
