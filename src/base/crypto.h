#pragma once

#include "base/bytes.h"

// Keys have 16, 24 or 32 bytes. A wrong size, bad padding or a tag that does not verify throws `CryptographicError`.
namespace Base {

/// For names and checksums, not for security.
Bytes Md5(ByteView bytes);

/// From the system's secure source, so not reproducible from the game's seed.
Bytes SecureRandomBytes(size_t count);

/// With PKCS #7 padding and a 16-byte initialisation vector.
Bytes EncryptAesCbc(ByteView plain, ByteView key, ByteView iv);
Bytes DecryptAesCbc(ByteView cipher, ByteView key, ByteView iv);

/// Gives the ciphertext followed by a tag of 4 to 16 bytes. Never use one nonce twice under a key.
Bytes EncryptAesGcm(ByteView plain, ByteView key, ByteView nonce, ByteView associated = {}, size_t tagSize = 16);
Bytes DecryptAesGcm(ByteView sealed, ByteView key, ByteView nonce, ByteView associated = {}, size_t tagSize = 16);

}
