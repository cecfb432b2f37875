#pragma once
// The persistence settings ("Device" in the resources): which lines the file store writes,
// whether records are also saved on pause, the record file extension, the key material of
// the record encryption and whether records are encrypted. Also forms record file paths.
#include <atomic>
#include <string>
#include <string_view>

#include "Tovi/core/ScriptableSingleton.h"
#include "Tovi/core/TypeName.h"
#include "Tovi/storage/StorageFlags.h"
#include "platform/reflect/Fields.h"

namespace Tovi {

class Device : public ScriptableSingleton<Device> {
public:
    LogType logType() const { return logType_; }
    void logType(LogType value) { logType_ = value; }
    SaveEvent saveEvent() const { return saveEvent_; }
    void saveEvent(SaveEvent value) { saveEvent_ = value; }
    const std::string& fileDirectory() const { return fileDirectory_; }
    void fileDirectory(std::string value) { fileDirectory_ = std::move(value); }
    // Extension of every record file, dot included.
    const std::string& fileType() const { return fileType_; }
    void fileType(std::string value) { fileType_ = std::move(value); }
    // Key material: the password and salt of the key derivation, and the cipher's IV. Authored
    // with the game only; a new asset has none, so encrypted records are neither read nor
    // written until they are set.
    const std::string& passwordHash() const { return passwordHash_; }
    void passwordHash(std::string value) { passwordHash_ = std::move(value); }
    const std::string& saltKey() const { return saltKey_; }
    void saltKey(std::string value) { saltKey_ = std::move(value); }
    const std::string& viKey() const { return viKey_; }
    void viKey(std::string value) { viKey_ = std::move(value); }
    bool encrypt() const { return encrypt_; }
    void encrypt(bool value) { encrypt_ = value; }

    // The persistent data directory; `directory` is not used.
    static std::string path(std::string_view directory);
    // The persistent data directory, "/" and `fileName`. Throws platform::MissingReference when
    // there is no settings asset.
    static std::string filePath(std::string_view fileName);
    // The persistent data directory, "/" and "(" + the short name of T + ")" + fileType.
    template <class T>
    static std::string filePath() {
        return filePath("(" + shortTypeName<T>() + ")" + instance()->fileType());
    }

    // The settings editor's checks of the key fields: 20, 18 and 16 characters.
    static bool PasswordHashVal(std::string_view ph);
    static bool SaltKeyVal(std::string_view sk);
    static bool VIKeyVal(std::string_view vi);

    // Empty when the three key fields have the lengths the checks above ask for; otherwise one
    // line naming each field that does not, and how long it must be.
    std::string keyProblem() const;
    // With encryption on and a key field of the wrong length: writes keyProblem() as an error,
    // once for this asset, and returns false. True when the records may be encrypted.
    [[nodiscard]] bool CheckKeys() const;
    // The records are encrypted with these settings; their keys are checked at once.
    void OnLoaded() override;

    static auto fieldList() {
        using namespace platform::reflect;
        return fields(field("logType", &Device::logType_), field("saveEvent", &Device::saveEvent_),
                      field("fileDirectory", &Device::fileDirectory_), field("fileType", &Device::fileType_),
                      field("passwordHash", &Device::passwordHash_), field("saltKey", &Device::saltKey_),
                      field("viKey", &Device::viKey_), field("encrypt", &Device::encrypt_));
    }

private:
    LogType logType_ = LogType{0};
    SaveEvent saveEvent_ = SaveEvent::OnQuit;
    std::string fileDirectory_ = "/Tovi/File/Files";
    std::string fileType_ = ".ea";
    std::string passwordHash_;
    std::string saltKey_;
    std::string viKey_;
    bool encrypt_ = false;
    mutable std::atomic<bool> keyProblemSaid_{false};
};

}  // namespace Tovi
