/*
 * Turns text into Base64 ciphertext and back, one direction undoing the other: pad, encrypt and
 * encode against decode, decrypt and strip. Both take key and IV from the settings, so a text can
 * be read only under the settings it was encrypted with.
 */
#include "Tovi/storage/Cryptography.h"

#include "Tovi/storage/Device.h"
#include "Tovi/storage/TextUnits.h"
#include "platform/crypto/AesCbc.h"
#include "platform/crypto/Base64.h"
#include "platform/crypto/Bytes.h"
#include "platform/crypto/Pbkdf2.h"

namespace Tovi {
namespace {

using platform::crypto::Bytes;

constexpr int kIterations = 1000;
constexpr std::size_t kKeySize = 32;

// Derived anew on each call: a changed setting applies at once.
struct CipherKey {
    Bytes key;
    Bytes iv;
};

CipherKey keyFromSettings() {
    const Device& settings = *Device::instance();
    return {platform::crypto::Pbkdf2HmacSha1(platform::crypto::ToBytes(settings.passwordHash()),
                                             asciiBytes(settings.saltKey()), kIterations, kKeySize),
            asciiBytes(settings.viKey())};
}

}  // namespace

std::string Cryptography::Encrypt(std::string_view input) {
    const CipherKey cipher = keyFromSettings();
    // The cipher is told to add no padding, so the input must be brought to whole 16-byte blocks
    // here.
    const Bytes padded = platform::crypto::ZeroPad(platform::crypto::ToBytes(input));
    return platform::crypto::Base64Encode(
        platform::crypto::AesCbcEncrypt(cipher.key, cipher.iv, padded, platform::crypto::AesPadding::None));
}

std::string Cryptography::Decrypt(std::string_view encryptedText) {
    const Bytes ciphertext = platform::crypto::Base64Decode(encryptedText);
    const CipherKey cipher = keyFromSettings();
    std::string text = platform::crypto::ToText(platform::crypto::AesCbcDecrypt(
        cipher.key, cipher.iv, ciphertext, platform::crypto::AesPadding::None));
    // Strips the zero padding. For a text of nothing but zeros find_last_not_of gives npos, npos +
    // 1 is 0, and the whole text is erased.
    text.erase(text.find_last_not_of('\0') + 1);
    return text;
}

}  // namespace Tovi
