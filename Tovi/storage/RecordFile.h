#pragma once
// A record file's content in the form the settings ask for at the moment: the JSON text, or a
// one-string binary stream of its encryption. These run on the store's worker threads.
#include <string>
#include <string_view>

#include "Tovi/storage/Device.h"

namespace Tovi::RecordFile {

// The record's JSON text; throws when the file cannot be read or is not in the configured form.
std::string Read(const std::string& path, const Device& settings);
// Writes the JSON in the configured form. A failure leaves the old file as it was and writes
// one error line naming the path.
void Write(const std::string& path, std::string_view json, const Device& settings);
// For a file that could not be read: the error line (when the settings ask for errors), then
// the file is kept beside as path + ".bad", replacing an older copy. False when it could not be
// moved, and so is still in the way.
bool SetAside(const std::string& path, std::string_view failure, const Device& settings);

}  // namespace Tovi::RecordFile
