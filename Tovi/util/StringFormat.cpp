/*
 * Expands numbered items in a text in one pass from left to right. The loop in format copies plain
 * characters and resolves doubled braces itself, and hands each real item to an ItemReader, which
 * starts after the opening brace and moves its own position. When the item is complete, format
 * takes that position back and goes on from there. Errors leave as exceptions, so no partial text
 * is returned.
 */
#include <cstddef>
#include <stdexcept>

#include "Tovi/util/String.h"

namespace Tovi {
namespace {

// Indexes and widths stay below a million, as in the platform's formatter; more is a typo, not a width.
constexpr std::size_t numberLimit = 1'000'000;

// Reads one format item, from just after its "{" to just after its "}".
class ItemReader {
public:
    ItemReader(std::string_view input, std::size_t at) : input_(input), at_(at) {}

    std::size_t at() const { return at_; }

    // Needs at least one digit. The limit is tested after every digit, so n is stopped long before
    // it could overflow.
    std::size_t number() {
        if (!isDigit()) malformed();
        std::size_t n = 0;
        while (isDigit()) {
            n = n * 10 + static_cast<std::size_t>(input_[at_++] - '0');
            if (n >= numberLimit) malformed();
        }
        return n;
    }

    // Moves on only when the character matches; at the end of the input it returns false, so
    // callers need no bounds check.
    bool accept(char c) {
        if (at_ >= input_.size() || input_[at_] != c) return false;
        ++at_;
        return true;
    }

    void skipBlanks() {
        while (accept(' ')) {
        }
    }

    // The position reported is the zero-based offset where reading stopped, not where the item
    // began.
    [[noreturn]] void malformed() const {
        throw std::invalid_argument("format: malformed item at position " + std::to_string(at_) + " of \"" +
                                    std::string(input_) + "\"");
    }

private:
    bool isDigit() const { return at_ < input_.size() && input_[at_] >= '0' && input_[at_] <= '9'; }

    std::string_view input_;
    std::size_t at_;
};

}  // namespace

std::string String::format(std::string_view input, std::span<const std::string> results) {
    std::string text;
    std::size_t at = 0;
    while (at < input.size()) {
        const char c = input[at];
        if (c == '}') {
            // A lone closing brace has no item to read; the temporary reader serves only to throw
            // the same error with this position.
            if (at + 1 >= input.size() || input[at + 1] != '}') ItemReader(input, at).malformed();
            text += '}';
            at += 2;
            continue;
        }
        if (c != '{') {
            text += c;
            ++at;
            continue;
        }
        // Must be tested before an item is read. "{{0}}" thus gives "{0}": a brace, a plain 0, and
        // a brace from the closing pair.
        if (at + 1 < input.size() && input[at + 1] == '{') {
            text += '{';
            at += 2;
            continue;
        }

        // Blanks may follow the index, the comma and the width, but not the opening brace or the
        // minus sign, where number expects a digit at once.
        ItemReader item(input, at + 1);
        const std::size_t index = item.number();
        item.skipBlanks();
        std::size_t width = 0;
        bool left = false;
        if (item.accept(',')) {
            item.skipBlanks();
            left = item.accept('-');
            width = item.number();
            item.skipBlanks();
        }
        if (item.accept(':')) {
            throw std::invalid_argument("format: format strings are not supported in \"" +
                                        std::string(input) + "\"");
        }
        if (!item.accept('}')) item.malformed();
        // Checked once the item is known to be well formed, so an item that is malformed as well
        // reports invalid_argument, not out_of_range.
        if (index >= results.size()) {
            throw std::out_of_range("format: no argument " + std::to_string(index) + " for \"" +
                                    std::string(input) + "\"");
        }

        const std::string& argument = results[index];
        // Width counts bytes, so a multi-byte UTF-8 character takes more than one. Longer
        // arguments are kept whole, and the test prevents the unsigned subtraction from wrapping.
        // "ab" in width 5 gets three blanks.
        const std::string padding(argument.size() < width ? width - argument.size() : 0, ' ');
        text += left ? argument + padding : padding + argument;
        // Continues behind the item in the input, so braces inside an argument are copied and not
        // expanded.
        at = item.at();
    }
    return text;
}

}  // namespace Tovi
