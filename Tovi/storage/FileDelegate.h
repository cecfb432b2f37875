#pragma once
// The record store's hub: one object for the whole process that hears the application's pause
// and quit notifications and passes them to the saves of the opened records, and passes on, each
// frame, what the saves written meanwhile on other threads had to say.
#include <string>
#include <vector>

#include "Tovi/core/Multicast.h"
#include "Tovi/core/Scripton.h"

namespace Tovi {

class FileDelegate : public Scripton<FileDelegate> {
public:
    // A record file registered for saving, with the record's JSON when it was registered.
    struct Data {
        std::string path;
        std::string jsonData;
    };

    // True when the application goes into the background, false when it comes back.
    Multicast<bool>& onPause() { return onPause_; }
    Multicast<>& onQuit() { return onQuit_; }
    const std::vector<Data>& openedFiles() const { return openedFiles_; }

    // Adds an entry for the file; false, adding nothing, when its path already has one.
    [[nodiscard]] bool Register(Data file);

    // Says what the saves of the player's changes met, on the game's thread.
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    Multicast<bool> onPause_;
    Multicast<> onQuit_;
    std::vector<Data> openedFiles_;
};

}  // namespace Tovi
