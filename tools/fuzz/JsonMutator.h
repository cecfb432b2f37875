#pragma once
// A structure-aware mutation of JSON text for libFuzzer's custom mutator: the text is parsed, one
// node is changed the way broken or hostile files differ from good ones (a value of another
// type, a node deleted, duplicated or spliced in from elsewhere, a node wrapped in another level,
// an extreme number), and the text is written back. Text that is not JSON, or is too deep to walk,
// is left to libFuzzer's byte mutations.
#include <cstddef>
#include <cstdint>

namespace lumbrafuzz {

// Mutates data[offset, size) in place as libFuzzer's custom mutator does; returns the new size,
// at most maxSize.
std::size_t MutateJson(std::uint8_t* data, std::size_t size, std::size_t maxSize, unsigned seed,
                       std::size_t offset = 0);

}  // namespace lumbrafuzz
