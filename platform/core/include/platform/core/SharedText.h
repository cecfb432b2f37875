#pragma once
// A text that many objects hold alike, such as the font file of every label: the process keeps
// one copy of each such text, and each holder only points at it.
#include <string>
#include <string_view>

namespace platform {

class SharedText {
public:
    SharedText();
    SharedText(std::string_view text);
    // So that a held text is set from a string as a string would be.
    SharedText& operator=(std::string_view text) { return *this = SharedText(text); }

    const std::string& str() const { return *text_; }
    bool operator==(const SharedText& other) const { return text_ == other.text_; }

private:
    const std::string* text_;
};

}  // namespace platform
