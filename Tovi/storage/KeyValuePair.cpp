/*
 * Logs the creation of a preference key, reading the settings at each call so a changed log type
 * applies at once.
 */
#include "Tovi/storage/KeyValuePair.h"

#include "Tovi/storage/Device.h"
#include "Tovi/util/String.h"
#include "platform/core/Log.h"

namespace Tovi::PrefsType {

void LogCreatedKey(std::string_view key) {
    if (hasFlag(Device::instance()->logType(), LogType::Info))
        platform::Log::Info(String::format("[PlayerPrefs]Created key [{0}]", key));
}

}  // namespace Tovi::PrefsType
