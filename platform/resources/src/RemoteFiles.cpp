/*
 * Decides which content files are still to be fetched and starts fetching them, with one
 * implementation for the browser and one for other platforms. In the browser, the list in
 * remote.json is read once per content directory, and a listed file that is not in the file system
 * counts as missing. Fetch hands the missing ones to the page's script and returns an object that
 * polls the script by id. Elsewhere nothing is missing and each fetch is finished from the start.
 */
#include "platform/resources/RemoteFiles.h"

namespace platform {
namespace {

// What is at hand already.
class NoFetch : public FileFetch {
public:
    // Full progress, done and not failed from the first call, so a caller can wait on it like a
    // real fetch and pass straight through.
    float progress() const override { return 1; }
    bool done() const override { return true; }
    bool failed() const override { return false; }
};

}  // namespace
}  // namespace platform

#ifdef __EMSCRIPTEN__

#include <emscripten.h>

#include <algorithm>

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <system_error>

#include "platform/core/Log.h"
#include "platform/resources/LoadError.h"
#include "platform/resources/Resources.h"

namespace platform {
namespace {

// The page's side is RemoteFiles.js (Module.lumbraContent).
EM_JS(int, pageFetch, (const char* files), { return Module["lumbraContent"].fetch(JSON.parse(UTF8ToString(files))); });
EM_JS(double, pageFetchedBytes, (int id), { return Module["lumbraContent"].fetched(id); });
// 0 while the fetch is under way; any other value means it ended, and 2 that it failed (see
// PageFetch).
EM_JS(int, pageFetchState, (int id), { return Module["lumbraContent"].state(id); });
EM_JS(int, pageCached, (const char* path, const char* version),
      { return Module["lumbraContent"].cached(UTF8ToString(path), UTF8ToString(version)) ? 1 : 0; });
EM_JS(void, pageKeepOnly, (const char* files), { Module["lumbraContent"].keepOnly(JSON.parse(UTF8ToString(files))); });
EM_JS(int, pageOnline, (), { return navigator.onLine ? 1 : 0; });

// The version is sent to the page with the path; the size is in the unit of pageFetchedBytes, as
// progress divides one by the other.
struct Entry {
    std::string version;
    double size = 0;
};

struct Listing {
    std::map<std::string, Entry> files;
    std::map<std::string, std::vector<std::string>> scenes;
};

// A missing file gives an empty listing, so nothing counts as remote. A broken one is logged
// rather than thrown, and the entries read before the fault stay listed.
Listing read(const std::filesystem::path& file) {
    Listing listing;
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(file, ignored)) return listing;
    try {
        const nlohmann::json document = Resources::ReadJson(file);
        nlohmann::json kept = nlohmann::json::array();
        for (const auto& [path, entry] : document.at("files").items()) {
            listing.files[path] = {entry.at("version").get<std::string>(), entry.at("size").get<double>()};
            // Appended as a two-element array, [path, version], which is the form keepOnly
            // receives.
            kept.push_back({path, listing.files[path].version});
        }
        for (const auto& [scene, paths] : document.at("scenes").items())
            listing.scenes[scene] = paths.get<std::vector<std::string>>();
        // Earlier versions of the files go from the browser's cache.
        pageKeepOnly(kept.dump().c_str());
    } catch (const LoadError& e) {
        Log::Error(e.what());
    } catch (const nlohmann::json::exception& e) {
        Log::Error(file.string() + ": not a list of the page's files: " + e.what());
    }
    return listing;
}

// Reads the list again when the content directory changes, which replaces the listing in place:
// references to entries taken before that must not be used afterwards. The directory is noted
// before reading, so a broken list is logged once and not at each call.
const Listing& listing() {
    static std::filesystem::path content;
    static Listing listed;
    if (content != Resources::contentDirectory()) {
        content = Resources::contentDirectory();
        listed = read(Resources::Path("remote.json"));
    }
    return listed;
}

// A path that is not listed is never missing, even if no such file exists; opening it then reports
// the error.
bool missing(const std::string& path) {
    std::error_code ignored;
    return listing().files.contains(path) && !std::filesystem::exists(Resources::Path(path), ignored);
}

class PageFetch : public FileFetch {
public:
    PageFetch(int id, double bytes) : id_(id), bytes_(bytes) {}
    float progress() const override {
        // With 400 bytes expected and 100 fetched this is 0.25. The cap keeps it at 1 if more
        // arrives than listed, and a total of 0 counts as complete instead of dividing by zero.
        return bytes_ > 0 ? static_cast<float>(std::min(1.0, pageFetchedBytes(id_) / bytes_)) : 1.0f;
    }
    bool done() const override { return pageFetchState(id_) != 0; }
    bool failed() const override { return pageFetchState(id_) == 2; }

private:
    int id_;
    double bytes_;
};

}  // namespace

std::vector<std::string> RemoteFiles::Missing(const std::vector<std::string>& paths) {
    std::vector<std::string> out;
    for (const std::string& path : paths)
        if (missing(path)) out.push_back(path);
    return out;
}

// A scene that the list does not mention needs nothing fetched.
std::vector<std::string> RemoteFiles::MissingForScene(const std::string& scene) {
    const auto found = listing().scenes.find(scene);
    return found == listing().scenes.end() ? std::vector<std::string>{} : Missing(found->second);
}

std::shared_ptr<const FileFetch> RemoteFiles::Fetch(const std::vector<std::string>& paths) {
    nlohmann::json files = nlohmann::json::array();
    double bytes = 0;
    // Missing keeps listed paths alone, so the at() below finds its entry.
    for (const std::string& path : Missing(paths)) {
        const Entry& entry = listing().files.at(path);
        files.push_back({{"path", path}, {"version", entry.version}, {"file", Resources::Path(path).string()}});
        bytes += entry.size;
    }
    // Without this the page would be asked for an empty fetch.
    if (files.empty()) return std::make_shared<NoFetch>();
    return std::make_shared<PageFetch>(pageFetch(files.dump().c_str()), bytes);
}

bool RemoteFiles::AtHand(const std::string& path) {
    // A file already in the file system, or not listed, needs no look into the browser's cache.
    if (!missing(path)) return true;
    return pageCached(path.c_str(), listing().files.at(path).version.c_str()) != 0;
}

bool RemoteFiles::Online() {
    return pageOnline() != 0;
}

}  // namespace platform

#else

namespace platform {

std::vector<std::string> RemoteFiles::Missing(const std::vector<std::string>&) {
    return {};
}

std::vector<std::string> RemoteFiles::MissingForScene(const std::string&) {
    return {};
}

std::shared_ptr<const FileFetch> RemoteFiles::Fetch(const std::vector<std::string>&) {
    return std::make_shared<NoFetch>();
}

bool RemoteFiles::AtHand(const std::string&) {
    return true;
}

bool RemoteFiles::Online() {
    return true;
}

}  // namespace platform

#endif
