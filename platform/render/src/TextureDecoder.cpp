/*
 * Decodes textures on a few background threads, so that their pixels are ready before drawing asks
 * for them. Add and AddFirst put a batch at the back or front of one queue, in the batch's own
 * order, and start threads as needed; each thread runs the same loop. One mutex guards the queue,
 * the busy count and the stop flag.
 */
#include "platform/render/TextureDecoder.h"

#include <algorithm>
#include <iterator>

#include "platform/render/Texture.h"

namespace platform {
#ifndef __EMSCRIPTEN__
namespace {

// Beyond a few, threads only wait for the disk and for each other.
constexpr unsigned kMaxThreads = 4;

}  // namespace
#endif

TextureDecoder::~TextureDecoder() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
        // Queued textures are dropped, but one already being decoded is finished before its thread
        // joins.
        queue_.clear();
    }
    work_.notify_all();
    for (std::thread& thread : threads_) thread.join();
}

void TextureDecoder::Add(std::vector<std::shared_ptr<const Texture>> textures) {
    add(std::move(textures), false);
}

void TextureDecoder::AddFirst(std::vector<std::shared_ptr<const Texture>> textures) {
    add(std::move(textures), true);
}

void TextureDecoder::add(std::vector<std::shared_ptr<const Texture>> textures, bool first) {
#ifdef __EMSCRIPTEN__
    // No threads here: the textures are let go, and each is decoded when its pixels are first
    // asked for.
    textures.clear();
    (void)first;
#else
    if (textures.empty()) return;
    {
        std::lock_guard lock(mutex_);
        if (first)
            queue_.insert(queue_.begin(), std::make_move_iterator(textures.begin()),
                          std::make_move_iterator(textures.end()));
        else
            queue_.insert(queue_.end(), std::make_move_iterator(textures.begin()),
                          std::make_move_iterator(textures.end()));
        // One core is left to the caller: 8 cores give 4 threads, 2 give 1, and an unknown count,
        // reported as 0, also gives 1.
        const unsigned wanted = std::clamp(std::thread::hardware_concurrency(), 2u, kMaxThreads + 1) - 1;
        while (threads_.size() < std::min<std::size_t>(wanted, queue_.size()))
            threads_.emplace_back([this] { run(); });
    }
    work_.notify_all();
#endif
}

void TextureDecoder::Wait() {
    std::unique_lock lock(mutex_);
    // An empty queue is not enough, as the last textures may still be decoding; busy_ counts
    // those.
    done_.wait(lock, [this] { return queue_.empty() && busy_ == 0; });
}

std::size_t TextureDecoder::Pending() {
    std::lock_guard lock(mutex_);
    return queue_.size() + static_cast<std::size_t>(busy_);
}

void TextureDecoder::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        work_.wait(lock, [this] { return stop_ || !queue_.empty(); });
        if (stop_) return;
        std::shared_ptr<const Texture> texture = std::move(queue_.front());
        queue_.pop_front();
        ++busy_;
        lock.unlock();
        texture->Decode();
        // Let go before locking: if this was the last reference, the pixels are freed without
        // holding up the queue.
        texture.reset();
        lock.lock();
        --busy_;
        if (queue_.empty() && busy_ == 0) done_.notify_all();
    }
}

}  // namespace platform
