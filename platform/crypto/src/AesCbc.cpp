/*
 * Encrypts and decrypts with AES-CBC through OpenSSL's EVP interface. Both public functions lead
 * to Run, which checks the key, IV and input length before touching OpenSSL, then feeds the input
 * through one cipher context and trims the output to what was produced. Wrong arguments throw
 * std::invalid_argument, while failures inside OpenSSL go to ThrowOpenSslError.
 */
#include "platform/crypto/AesCbc.h"

#include <openssl/evp.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <stdexcept>
#include <string>

#include "OpenSslError.h"

namespace platform::crypto {
namespace {

struct ContextFree {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};

// EVP takes lengths as int; larger inputs go through in pieces of whole blocks.
constexpr std::size_t kChunk = std::size_t{1} << 30;
// Whole blocks keep the pieces aligned, and the spare block below INT_MAX leaves room for the
// output count, which is an int as well.
static_assert(kChunk % kAesBlockSize == 0 && kChunk <= INT_MAX - kAesBlockSize);

const EVP_CIPHER* CipherForKey(ByteView key) {
    switch (key.size()) {
        case 16:
            return EVP_aes_128_cbc();
        case 24:
            return EVP_aes_192_cbc();
        case 32:
            return EVP_aes_256_cbc();
        default:
            throw std::invalid_argument("AES key must be 16, 24 or 32 bytes, got " +
                                        std::to_string(key.size()));
    }
}

void CheckInput(ByteView iv, ByteView input, AesPadding padding, bool encrypt) {
    if (iv.size() != kAesBlockSize)
        throw std::invalid_argument("AES-CBC IV must be 16 bytes, got " + std::to_string(iv.size()));
    const bool wholeBlocks = input.size() % kAesBlockSize == 0;
    // Only encryption with Pkcs7 takes any length, since the padding fills up the last block.
    if (!wholeBlocks && (padding == AesPadding::None || !encrypt))
        throw std::invalid_argument(std::string("AES-CBC ") + (encrypt ? "plaintext" : "ciphertext") +
                                    " must be a multiple of 16 bytes, got " + std::to_string(input.size()));
    // Pkcs7 adds at least one byte, so even empty plaintext encrypts to a whole block.
    if (!encrypt && padding == AesPadding::Pkcs7 && input.empty())
        throw std::invalid_argument("AES-CBC ciphertext with PKCS#7 padding cannot be empty");
}

Bytes Run(ByteView key, ByteView iv, ByteView input, AesPadding padding, bool encrypt) {
    // The sizes must be checked first, because OpenSSL receives the key and IV as bare pointers
    // and reads as many bytes as the cipher needs.
    const EVP_CIPHER* cipher = CipherForKey(key);
    CheckInput(iv, input, padding, encrypt);
    const char* direction = encrypt ? "AES-CBC encryption failed" : "AES-CBC decryption failed";

    std::unique_ptr<EVP_CIPHER_CTX, ContextFree> context(EVP_CIPHER_CTX_new());
    if (!context) ThrowOpenSslError(direction);
    if (EVP_CipherInit_ex2(context.get(), cipher, key.data(), iv.data(), encrypt ? 1 : 0, nullptr) != 1)
        ThrowOpenSslError(direction);
    // OpenSSL pads by default, so None has to switch it off explicitly.
    EVP_CIPHER_CTX_set_padding(context.get(), padding == AesPadding::Pkcs7 ? 1 : 0);

    // The extra block is for Pkcs7 padding: 20 bytes grow to 32, but 32 grow to 48, as whole
    // blocks gain a full one.
    Bytes output(input.size() + kAesBlockSize);
    std::size_t written = 0;
    // The context carries the chaining from piece to piece, so the result equals that of a single
    // pass. Empty input skips the loop and leaves everything to the final call.
    for (std::size_t offset = 0; offset < input.size(); offset += kChunk) {
        const std::size_t length = std::min(kChunk, input.size() - offset);
        int produced = 0;
        if (EVP_CipherUpdate(context.get(), output.data() + written, &produced, input.data() + offset,
                             static_cast<int>(length)) != 1)
            ThrowOpenSslError(direction);
        written += static_cast<std::size_t>(produced);
    }
    int produced = 0;
    // Writes the padded last block when encrypting with Pkcs7; when decrypting, this is where the
    // padding is checked and removed.
    if (EVP_CipherFinal_ex(context.get(), output.data() + written, &produced) != 1)
        ThrowOpenSslError(encrypt ? direction : "AES-CBC decryption failed: bad PKCS#7 padding");
    output.resize(written + static_cast<std::size_t>(produced));
    return output;
}

}  // namespace

Bytes AesCbcEncrypt(ByteView key, ByteView iv, ByteView plaintext, AesPadding padding) {
    return Run(key, iv, plaintext, padding, true);
}

Bytes AesCbcDecrypt(ByteView key, ByteView iv, ByteView ciphertext, AesPadding padding) {
    return Run(key, iv, ciphertext, padding, false);
}

Bytes ZeroPad(ByteView data) {
    Bytes padded(data.begin(), data.end());
    // Rounds up to whole blocks: 20 gives 35 / 16 = 2 blocks or 32 bytes, 16 stays 16 and 0 stays
    // 0.
    padded.resize((data.size() + kAesBlockSize - 1) / kAesBlockSize * kAesBlockSize, 0);
    return padded;
}

}  // namespace platform::crypto
