/*
 * Keeps several animations in step by giving them the same flags and restarting them together. The
 * first one supplies the callbacks, the state to toggle and the status line, so the list needs at
 * least one entry.
 */
#include "game/demo/FlipBookBench.h"

void FlipBookBench::Start() {
    // The first book reports for all three: they step together.
    books.at(0)->OnComplete([this] { ++ends_; });
    books.at(0)->OnRestart([this] { ++restarts_; });
}

void FlipBookBench::Forward() {
    replay(false, false);
}

void FlipBookBench::Reverse() {
    replay(true, false);
}

void FlipBookBench::ToggleLoop() {
    // Both flags are read from the first book before replay overwrites them; the direction is
    // kept.
    replay(books.at(0)->Reverse, !books.at(0)->Loop);
}

void FlipBookBench::replay(bool reverse, bool loop) {
    for (const auto& book : books) {
        book->Reverse = reverse;
        book->Loop = loop;
        book->Restart();
    }
}

void FlipBookBench::Update() {
    const Tovi::SimpleAnimation& book = *books.at(0);
    // currentFrame counts from zero, so frame 0 is shown as 1.
    statusText->text("frame " + std::to_string(book.currentFrame + 1) + " · " +
                     (book.Reverse ? "reverse" : "forward") + (book.Loop ? ", loop" : ", once") + " · ends " +
                     std::to_string(ends_) + " · restarts " + std::to_string(restarts_));
}
