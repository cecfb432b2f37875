#include "Tovi/storage/Device.h"

#include <filesystem>

#include "Tovi/storage/TextUnits.h"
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

}  // namespace Tovi
