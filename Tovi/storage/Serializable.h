#pragma once
// Persisted records. Serializable<T>::instance() is the process-wide record of type T, opened
// from its file on first use (see Tovi::File); the game changes its fields in memory and the
// store writes them back on quit or pause, and at once (without waiting) where the game calls
// SaveSoon after a change the player made. Serializable<> holds the file's path, which is not
// part of the stored JSON.
#include <memory>
#include <string>

#include "Tovi/storage/File.h"
#include "Tovi/storage/ISerializable.h"

namespace Tovi {

template <class T = void>
class Serializable;

template <>
class Serializable<void> : public ISerializable {
public:
    const std::string& path() const override { return path_; }
    void path(std::string value) override { path_ = std::move(value); }

protected:
    Serializable() = default;

private:
    std::string path_;
};

template <class T>
class Serializable : public Serializable<void> {
public:
    static T& instance() {
        if (!_instance) _instance = File::Open<T>("");
        return *_instance;
    }

    static void Save() { File::Save<T>(instance()); }
    // Writes the record on the store's worker without waiting: for a change the player made.
    static void SaveSoon() { File::SaveSoon<T>(instance()); }

protected:
    Serializable() = default;

private:
    static inline std::shared_ptr<T> _instance;
};

}  // namespace Tovi
