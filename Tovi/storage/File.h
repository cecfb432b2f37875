#pragma once
// The record store: one file per record in the persistent data directory, read or created on
// opening, and written back whenever the application quits (and pauses, when the settings say
// so). Every file operation runs on a worker thread of its own while the caller waits.
//
// A record derives from Tovi::Serializable<Record>, has a parameterless constructor, lists its
// stored fields with fieldList() and names its file with `storageName` (the namespace-qualified
// class name, "+" before a nested class: "Tovi.Audio+Data").
#include <concepts>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "Tovi/storage/Device.h"
#include "Tovi/storage/FileDelegate.h"
#include "Tovi/storage/ISerializable.h"
#include "Tovi/storage/RecordFile.h"
#include "Tovi/storage/RecordJson.h"
#include "Tovi/storage/StorageFlags.h"
#include "Tovi/storage/WorkerThread.h"
#include "Tovi/util/String.h"
#include "platform/core/Log.h"

namespace Tovi {

template <class T>
concept Record = std::derived_from<T, ISerializable> && std::default_initializable<T> && requires {
    { T::storageName } -> std::convertible_to<std::string_view>;
};

class File {
public:
    File() = delete;

    // The record stored under "(" + storage name + ")" + fileName + fileType, read from its file,
    // or with T's defaults (then written at once) when there is no readable file. Registers the
    // file for saving unless its path is registered already; the saves stay bound to the record
    // first opened for a path.
    template <Record T>
    static std::shared_ptr<T> Open(std::string_view fileName);

    // Writes the record to its path. A failure leaves the old file and writes an error line.
    template <Record T>
    static void Save(const T& file);

    // A missing file is not an error.
    static void Delete(const std::string& path);

private:
    template <Record T>
    static void OpenOnWorker(std::shared_ptr<T>& record, const std::string& path, const Device& settings,
                             FileDelegate& hub);
    template <Record T>
    static void Register(const std::shared_ptr<T>& record, const std::string& path, const Device& settings,
                         FileDelegate& hub);
};

template <Record T>
std::shared_ptr<T> File::Open(std::string_view fileName) {
    auto record = std::make_shared<T>();
    const Device& settings = *Device::instance();
    const std::string path = Device::filePath(String::insert(T::storageName, "(", ")") +
                                              std::string(fileName) + settings.fileType());
    FileDelegate::Init();
    FileDelegate& hub = FileDelegate::instance();
    RunOnWorkerThread([&] { OpenOnWorker(record, path, settings, hub); });
    if (hasFlag(settings.logType(), LogType::Info)) platform::Log::Info("File Openned.\n" + path);
    return record;
}

template <Record T>
void File::OpenOnWorker(std::shared_ptr<T>& record, const std::string& path, const Device& settings,
                        FileDelegate& hub) {
    std::error_code ignored;
    bool writeDefaults = !std::filesystem::exists(path, ignored);
    if (!writeDefaults) {
        try {
            auto stored = std::make_shared<T>();
            ReadRecord(nlohmann::json::parse(RecordFile::Read(path, settings)), *stored);
            record = std::move(stored);
        } catch (const std::exception& e) {
            // An unreadable file that cannot be moved aside is left alone rather than overwritten.
            writeDefaults = RecordFile::SetAside(path, e.what(), settings);
        }
    }
    if (writeDefaults) RecordFile::Write(path, RecordText(*record), settings);
    record->path(path);
    Register(record, path, settings, hub);
}

template <Record T>
void File::Register(const std::shared_ptr<T>& record, const std::string& path, const Device& settings,
                    FileDelegate& hub) {
    if (!hub.Register({path, RecordText(*record)})) return;
    hub.onQuit().Subscribe([record, path] {
        RunOnWorkerThread([&] {
            if (hasFlag(Device::instance()->logType(), LogType::Info))
                platform::Log::Info(String::format("File saved, event {0}\n{1}", "OnApplicationQuit", path));
            Save(*record);
        });
    });
    if (hasFlag(settings.saveEvent(), SaveEvent::OnPause))
        hub.onPause().Subscribe([record, path](bool status) {
            RunOnWorkerThread([&] {
                if (!status) return;
                if (hasFlag(Device::instance()->logType(), LogType::Info))
                    platform::Log::Info(String::format("File saved, event {0}\n{1}",
                                                       "OnApplicationPause(bool status)", path));
                Save(*record);
            });
        });
}

template <Record T>
void File::Save(const T& file) {
    const Device& settings = *Device::instance();
    RunOnWorkerThread([&] { RecordFile::Write(file.path(), RecordText(file), settings); });
}

}  // namespace Tovi
