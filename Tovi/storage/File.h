#pragma once
// The record store: one file per record in the persistent data directory, read or created on
// opening, and written back whenever the application quits (and pauses, when the settings say
// so), and when the game asks for it after the player changed one. Opening and the quit and
// pause saves run on a worker thread of their own while the caller waits; a save asked for on a
// change is written on a worker of its own (SaveQueue) while the game goes on.
//
// A record derives from Tovi::Serializable<Record>, has a parameterless constructor, lists its
// stored fields with fieldList() and names its file with `storageName` (the namespace-qualified
// class name, "+" before a nested class: "Tovi.Audio+Data").
#include <concepts>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "Tovi/storage/AtomicFile.h"
#include "Tovi/storage/Device.h"
#include "Tovi/storage/FileDelegate.h"
#include "Tovi/storage/ISerializable.h"
#include "Tovi/storage/RecordFile.h"
#include "Tovi/storage/RecordText.h"
#include "Tovi/storage/SaveQueue.h"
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
    //
    // What is not saved: with no usable data directory, the defaults (path empty, one line for
    // the process); for a file that cannot be read, or encryption keys that cannot be used, the
    // defaults, and the file is left alone; for a second copy of the game on the same data
    // directory, the stored record, and it writes nothing.
    template <Record T>
    static std::shared_ptr<T> Open(std::string_view fileName);

    // Writes the record to its path. A failure leaves the old file and writes an error line;
    // a record without a path, or of a second copy of the game, is not written.
    template <Record T>
    static void Save(const T& file);
    // The same bytes as Save, written on the store's worker (a thread of its own): the record's
    // JSON is taken now, the file written soon after, without the caller waiting. For a change the player made, so that
    // it outlives a crash or a killed process.
    template <Record T>
    static void SaveSoon(const T& file);
    // Returns when every save asked for with SaveSoon has been written.
    static void WaitForSaves();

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
    const std::string name = String::insert(T::storageName, "(", ")") + std::string(fileName) + settings.fileType();
    std::string path;
    try {
        path = Device::filePath(name);
    } catch (const std::runtime_error& e) {
        // No usable data directory: the game goes on with the defaults and saves nothing.
        RecordFile::CannotSave(e.what());
        return record;
    }
    FileDelegate::Init();
    FileDelegate& hub = FileDelegate::instance();
    RunOnWorkerThread([&] { OpenOnWorker(record, path, settings, hub); });
    if (hasFlag(settings.logType(), LogType::Info)) platform::Log::Info("File Openned.\n" + path);
    return record;
}

template <Record T>
void File::OpenOnWorker(std::shared_ptr<T>& record, const std::string& path, const Device& settings,
                        FileDelegate& hub) {
    record->path(path);
    // Unusable keys: neither the stored file nor a new one is touched (their line was written).
    if (!settings.CheckKeys()) return;
    const bool mayWrite = RecordFile::MayWrite(path);
    std::error_code error;
    const std::filesystem::file_status state = std::filesystem::status(path, error);
    bool writeDefaults = state.type() == std::filesystem::file_type::not_found;
    if (error && !writeDefaults) {
        RecordFile::Keep(path, error.message());
        return;
    }
    if (!writeDefaults) {
        try {
            auto stored = std::make_shared<T>();
            RecordJson<T>::Read(RecordFile::Read(path, settings), *stored);
            stored->path(path);
            record = std::move(stored);
        } catch (const RecordFile::Unreadable& e) {
            RecordFile::Keep(path, e.what());
            return;
        } catch (const std::exception& e) {
            // A second copy leaves the file to the copy that writes; one that cannot be moved
            // aside is left alone rather than overwritten.
            writeDefaults = mayWrite && RecordFile::SetAside(path, e.what());
        }
    }
    if (!mayWrite) return;
    AtomicFile::RemoveLeftoverTemporaries(path);
    if (writeDefaults) RecordFile::Write(path, RecordJson<T>::Text(*record), settings);
    Register(record, path, settings, hub);
}

template <Record T>
void File::Register(const std::shared_ptr<T>& record, const std::string& path, const Device& settings,
                    FileDelegate& hub) {
    if (!hub.Register({path, RecordJson<T>::Text(*record)})) return;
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
    if (file.path().empty() || !RecordFile::MayWrite(file.path())) return;
    const Device& settings = *Device::instance();
    WaitForSaves();
    RunOnWorkerThread([&] { RecordFile::Write(file.path(), RecordJson<T>::Text(file), settings); });
}

template <Record T>
void File::SaveSoon(const T& file) {
    if (file.path().empty() || !RecordFile::MayWrite(file.path())) return;
    // Unusable keys are said here, on the game's thread; nothing is written then.
    if (!Device::instance()->CheckKeys()) return;
    // The settings are held until the write, whatever the resources let go of meanwhile.
    auto settings = std::static_pointer_cast<const Device>(Device::instance()->shared_from_this());
    SaveQueue::Post(file.path(), [settings, path = file.path(), json = RecordJson<T>::Text(file)] {
        SaveQueue::Report([path, failure = RecordFile::WriteQuietly(path, json, *settings)] {
            RecordFile::Written(path, failure);
        });
    });
}

}  // namespace Tovi
