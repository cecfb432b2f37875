#pragma once
// Decodes textures ahead of their first draw, on a few threads of its own, so that a scene's
// images are ready by the time it shows them. One the main thread needs first is decoded there
// (or waited for, when a thread has it in hand). A browser page has no threads to give: there
// every image is decoded when first drawn.
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {

class Texture;

class TextureDecoder {
public:
    TextureDecoder() = default;
    ~TextureDecoder();
    TextureDecoder(const TextureDecoder&) = delete;
    TextureDecoder& operator=(const TextureDecoder&) = delete;

    void Add(std::vector<std::shared_ptr<const Texture>> textures);
    // Ahead of those waiting: the images a frame is about to draw.
    void AddFirst(std::vector<std::shared_ptr<const Texture>> textures);
    // Until every texture added so far is decoded.
    void Wait();
    // Textures added and not decoded yet: a scene loaded over several frames can wait for none
    // before it shows.
    std::size_t Pending();

private:
    void add(std::vector<std::shared_ptr<const Texture>> textures, bool first);
    void run();

    std::mutex mutex_;
    std::condition_variable work_;
    std::condition_variable done_;
    std::deque<std::shared_ptr<const Texture>> queue_;
    int busy_ = 0;
    bool stop_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace platform
