#pragma once

#include "framework/foundation/value_types.h"

/// Texts under AES-CBC, which hides them but does not detect a change. An empty argument throws `ArgumentNullError`.
namespace Zelvoran::Cryptography::AesHelper {

Base::Bytes EncryptStringToBytes(std::string_view plainText, Base::ByteView key, Base::ByteView initialisationVector);
std::string DecryptStringFromBytes(Base::ByteView encryptedBytes, Base::ByteView key,
                                   Base::ByteView initialisationVector);
Base64String EncryptStringToBase64(std::string_view plainText, Base::ByteView key, Base::ByteView initialisationVector);
std::string DecryptStringFromBase64(std::string_view base64String, Base::ByteView key,
                                    Base::ByteView initialisationVector);

}
