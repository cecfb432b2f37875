/*
 * Builds record file paths and checks that the key fields have the lengths encryption asks for.
 * keyProblem describes what is wrong, CheckKeys decides whether it matters and logs it, and
 * OnLoaded runs that check early so that the error appears at load.
 */
#include "Tovi/storage/Device.h"

#include <filesystem>

#include "Tovi/storage/TextUnits.h"
#include "platform/core/Log.h"
#include "platform/storage/DataDirectory.h"

namespace Tovi {

std::string Device::path(std::string_view) {
    return platform::DataDirectory::path().string();
}

std::string Device::filePath(std::string_view fileName) {
    const Device& settings = *instance();
    return (std::filesystem::path(path(settings.fileDirectory())) / fileName).string();
}

bool Device::PasswordHashVal(std::string_view ph) {
    return utf16Length(ph) == 20;
}

bool Device::SaltKeyVal(std::string_view sk) {
    return utf16Length(sk) == 18;
}

bool Device::VIKeyVal(std::string_view vi) {
    return utf16Length(vi) == 16;
}

std::string Device::keyProblem() const {
    // Each value is a reference into this object, so the table copies no key text; the lengths
    // must agree with the three checks above.
    const struct {
        const char* name;
        const std::string& value;
        std::size_t length;
    } keys[] = {{"passwordHash", passwordHash_, 20}, {"saltKey", saltKey_, 18}, {"viKey", viKey_, 16}};
    std::string wrong;
    for (const auto& key : keys) {
        const std::size_t length = utf16Length(key.value);
        if (length == key.length) continue;
        wrong += std::string(wrong.empty() ? "" : ", ") + key.name + " has " + std::to_string(length) +
                 " characters and must have " + std::to_string(key.length);
    }
    if (wrong.empty()) return {};
    return "The storage settings " + name() + " ask for encrypted records, but " + wrong +
           ": records are neither read nor saved";
}

bool Device::CheckKeys() const {
    // Key lengths do not matter while encryption is off.
    if (!encrypt_) return true;
    const std::string problem = keyProblem();
    if (problem.empty()) return true;
    // exchange returns the old flag, so when several threads find the problem at once only one
    // writes the line.
    if (!keyProblemSaid_.exchange(true)) platform::Log::Error(problem);
    return false;
}

// Says at once what is wrong with the keys; the records ask again before they encrypt.
void Device::OnLoaded() {
    static_cast<void>(CheckKeys());
}

}  // namespace Tovi
