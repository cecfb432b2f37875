#pragma once
// Text encryption of the record files: AES-256-CBC with a key derived from the settings'
// password and salt (PBKDF2-HMAC-SHA1, 1000 rounds), the settings' IV, zero padding, and
// standard Base64. The key material is read from Tovi::Device at every call.
#include <string>
#include <string_view>

namespace Tovi {

class Cryptography {
public:
    Cryptography() = delete;

    // Base64 of the encrypted UTF-8 bytes of `input`; an empty input gives an empty text.
    // Throws when the settings asset is missing or its IV is not 16 ASCII characters.
    static std::string Encrypt(std::string_view input);
    // The text that Encrypt was given, less any trailing U+0000. Throws std::invalid_argument
    // for text that is not Base64 of whole blocks; a wrong key gives scrambled text instead.
    static std::string Decrypt(std::string_view encryptedText);
};

}  // namespace Tovi
