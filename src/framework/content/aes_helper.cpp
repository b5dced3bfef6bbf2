/*
 * Encrypts text with AES-CBC and decrypts it again, as raw bytes or as Base64. The Base64 forms
 * only convert and hand over to the byte forms, where the arguments are checked. Decrypting needs
 * the same key and initialisation vector that encrypted the text.
 */
#include "framework/content/aes_helper.h"

#include "base/crypto.h"
#include "base/errors.h"
#include "base/utf8.h"

namespace Zelvoran::Cryptography::AesHelper {
namespace {

using namespace Base;

void Require(ByteView argument, std::string_view name) {
    if (argument.empty()) throw ArgumentNullError(Concat("An argument is missing: ", name));
}

}

Bytes EncryptStringToBytes(std::string_view plainText, ByteView key, ByteView initialisationVector) {
    const Bytes plain = BytesOf(plainText);
    // Empty text is refused just like a missing key, so callers must handle it themselves.
    Require(plain, "plainText");
    Require(key, "key");
    Require(initialisationVector, "initialisationVector");
    return EncryptAesCbc(plain, key, initialisationVector);
}

std::string DecryptStringFromBytes(ByteView encryptedBytes, ByteView key, ByteView initialisationVector) {
    Require(encryptedBytes, "encryptedBytes");
    Require(key, "key");
    Require(initialisationVector, "initialisationVector");
    // A byte order mark at the start is dropped, so the result can be shorter than the decrypted
    // bytes.
    return std::string(WithoutByteOrderMark(TextOf(DecryptAesCbc(encryptedBytes, key, initialisationVector))));
}

Base64String EncryptStringToBase64(std::string_view plainText, ByteView key, ByteView initialisationVector) {
    return Base64String::FromBytes(EncryptStringToBytes(plainText, key, initialisationVector));
}

std::string DecryptStringFromBase64(std::string_view base64String, ByteView key, ByteView initialisationVector) {
    return DecryptStringFromBytes(FromBase64(base64String), key, initialisationVector);
}

}
