#pragma once
// Content files a browser page fetches when the game first needs them. The web build packs what
// the first scenes use into the page's files and leaves the rest beside the page: the other
// scenes' images, fetched before such a scene loads, and each song, fetched when its entry is
// picked, all kept in the browser's cache for the next visits. "remote.json" in the content
// lists them. On the desktop every file is at hand and nothing is ever fetched.
#include <memory>
#include <string>
#include <vector>

namespace platform {

// A fetch under way: how far it got, and how it ended.
class FileFetch {
public:
    virtual ~FileFetch() = default;
    // From 0 to 1, by bytes.
    virtual float progress() const = 0;
    virtual bool done() const = 0;
    // Done, but a file could not be had (no network, and not in the cache).
    virtual bool failed() const = 0;
};

namespace RemoteFiles {

// Those of `paths` (under the content dir, "songs/x.ogg") that are still to be fetched.
std::vector<std::string> Missing(const std::vector<std::string>& paths);
// The images of the scene that are still to be fetched.
std::vector<std::string> MissingForScene(const std::string& scene);
// Fetches those of `paths` that are missing, from the browser's cache where it has them.
std::shared_ptr<const FileFetch> Fetch(const std::vector<std::string>& paths);
// Whether the file can be had without the network: fetched already, or in the browser's cache.
bool AtHand(const std::string& path);
// Whether the browser says it is online (always on the desktop).
bool Online();

}  // namespace RemoteFiles
}  // namespace platform
