/*
 * Wraps OpenSSL for MD5 digests, random bytes and AES in the CBC and GCM modes. Each cipher
 * function builds one `Aes`, whose constructor sets the key and the initialisation vector, and
 * runs it once over the whole input. Refused sizes and failed calls become a `CryptographicError`
 * through `Require` and `Check`. In GCM the tag is passed separately to OpenSSL, but travels at
 * the end of the sealed data.
 */
#include "base/crypto.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <climits>
#include <memory>

#include "base/errors.h"

namespace Base {
namespace {

constexpr size_t blockSize = 16;

void Require(bool condition, const char* fault) {
    if (!condition) throw CryptographicError(fault);
}

// OpenSSL reports failure as 0 or, from some calls, as a negative number, so only a positive
// result counts as success.
void Check(int result) { Require(result > 0, "The cipher failed"); }

int SizeOf(ByteView bytes) {
    // OpenSSL counts in `int`, and the output may be one block longer than the input, so that
    // block is held back from the limit.
    Require(bytes.size() < INT_MAX - blockSize, "There is too much data for the cipher");
    return static_cast<int>(bytes.size());
}

enum class Way { Decrypt, Encrypt };

/// One run of AES in one direction.
class Aes {
public:
    Aes(Way way, std::string_view mode, ByteView key, ByteView iv) {
        Require(key.size() == 16 || key.size() == 24 || key.size() == 32, "The key has the wrong length");
        Require(context != nullptr, "The cipher could not start");
        // A key of 32 bytes in the mode "GCM" gives "AES-256-GCM".
        const std::string name = "AES-" + std::to_string(key.size() * 8) + "-" + std::string(mode);
        const int encrypts = way == Way::Encrypt;
        Check(
            EVP_CipherInit_ex(context.get(), EVP_get_cipherbyname(name.c_str()), nullptr, nullptr, nullptr, encrypts));
        // The cipher is chosen above without a key, because GCM has to learn the length of the
        // nonce before the second call reads it.
        if (mode == "GCM") {
            Require(!iv.empty(), "The nonce is empty");
            Control(EVP_CTRL_AEAD_SET_IVLEN, SizeOf(iv), nullptr);
        } else {
            // OpenSSL is not told this length and reads a whole block, so a shorter vector would
            // be read past its end.
            Require(iv.size() == blockSize, "The initialisation vector has the wrong length");
        }
        Check(EVP_CipherInit_ex(context.get(), nullptr, nullptr, key.data(), iv.data(), encrypts));
    }

    void Control(int request, int size, void* data) { Check(EVP_CIPHER_CTX_ctrl(context.get(), request, size, data)); }

    Bytes Run(ByteView input, ByteView associated = {}) {
        // The spare block holds the CBC padding: 16 bytes of plain text become 32.
        Bytes output(input.size() + blockSize);
        int ignored = 0, written = 0, last = 0;
        // A null output marks these bytes as associated data, which the tag covers but which are
        // not encrypted. They must go in before the input.
        if (!associated.empty())
            Check(EVP_CipherUpdate(context.get(), nullptr, &ignored, associated.data(), SizeOf(associated)));
        if (!input.empty())
            Check(EVP_CipherUpdate(context.get(), output.data(), &written, input.data(), SizeOf(input)));
        // When decrypting, this step checks the CBC padding or the GCM tag, so no output is
        // returned before it has passed.
        Require(EVP_CipherFinal_ex(context.get(), output.data() + written, &last) > 0,
                "The data is damaged or the key is wrong");
        output.resize(written + last);
        return output;
    }

private:
    // Set before the constructor's body runs, so it is freed even when a check there throws.
    std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context{EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free};
};

void CheckTagSize(size_t size) { Require(size >= 4 && size <= blockSize, "The tag has the wrong length"); }

}

Bytes Md5(ByteView bytes) {
    Bytes digest(16);
    Require(EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr) > 0,
            "The digest failed");
    return digest;
}

Bytes SecureRandomBytes(size_t count) {
    Bytes bytes(count);
    Require(RAND_bytes(bytes.data(), SizeOf(bytes)) > 0, "There is no secure source of random numbers");
    return bytes;
}

Bytes EncryptAesCbc(ByteView plain, ByteView key, ByteView iv) { return Aes(Way::Encrypt, "CBC", key, iv).Run(plain); }

Bytes DecryptAesCbc(ByteView cipher, ByteView key, ByteView iv) {
    return Aes(Way::Decrypt, "CBC", key, iv).Run(cipher);
}

Bytes EncryptAesGcm(ByteView plain, ByteView key, ByteView nonce, ByteView associated, size_t tagSize) {
    CheckTagSize(tagSize);
    Aes aes(Way::Encrypt, "GCM", key, nonce);
    Bytes sealed = aes.Run(plain, associated);
    // GCM output is as long as its input, so this only adds room for the tag: 20 bytes with a tag
    // of 16 make 36. The tag exists only once `Run` has finished.
    sealed.resize(plain.size() + tagSize);
    aes.Control(EVP_CTRL_AEAD_GET_TAG, tagSize, sealed.data() + plain.size());
    return sealed;
}

Bytes DecryptAesGcm(ByteView sealed, ByteView key, ByteView nonce, ByteView associated, size_t tagSize) {
    CheckTagSize(tagSize);
    // Keeps the subtractions below from going past the start of the data.
    Require(sealed.size() >= tagSize, "The data is too short");
    Aes aes(Way::Decrypt, "GCM", key, nonce);
    Bytes tag(sealed.end() - tagSize, sealed.end());
    // The expected tag must be set before `Run`, whose last step compares against it.
    aes.Control(EVP_CTRL_AEAD_SET_TAG, tagSize, tag.data());
    return aes.Run(sealed.first(sealed.size() - tagSize), associated);
}

}
