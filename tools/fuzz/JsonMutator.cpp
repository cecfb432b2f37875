/*
 * Parses the text after the offset, changes one to three places in the parsed document and writes
 * it back over the old text. collect lists the nodes, mutate picks among them and edits one, and
 * MutateJson decides when to give up and hand the bytes to libFuzzer. The buffer is not touched
 * until the new text is known to fit, so each fallback still works on the original input. All
 * choices come from one generator started with the seed.
 */
#include "JsonMutator.h"

#include <cstring>
#include <limits>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <utility>
#include <vector>

// Provided by libFuzzer at link time: mutates the bytes in place and returns the new size.
extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace lumbrafuzz {
namespace {

using nlohmann::json;

// Deepest document walked; deeper ones are mutated as bytes (writing them back recurses).
constexpr int kMaxDepth = 400;
// Reaching this limit is no failure: collect stops, returns true, and the nodes not yet listed are
// simply not picked.
constexpr std::size_t kMaxNodes = 20000;

// Points into the document, so a list of these is stale once the document changes. Under an object
// the key counts, under an array the index; the other stays empty or zero.
struct Node {
    json* value;
    json* parent;  // null for the root
    std::string key;
    std::size_t index;
};

// Every node with its parent, breadth first and without recursion; false when too deep.
bool collect(json& root, std::vector<Node>& nodes) {
    std::vector<std::pair<Node, int>> pending{{{&root, nullptr, {}, 0}, 0}};
    while (!pending.empty() && nodes.size() < kMaxNodes) {
        // A copy, needed because the entry is popped next. Taking from the back visits the last
        // child first: [1,[2]] is listed as the root, [2], 2, 1.
        auto [node, depth] = pending.back();
        pending.pop_back();
        if (depth > kMaxDepth) return false;
        nodes.push_back(node);
        if (node.value->is_object()) {
            for (auto it = node.value->begin(); it != node.value->end(); ++it)
                pending.push_back({{&it.value(), node.value, it.key(), 0}, depth + 1});
        } else if (node.value->is_array()) {
            for (std::size_t i = 0; i < node.value->size(); ++i)
                pending.push_back({{&(*node.value)[i], node.value, {}, i}, depth + 1});
        }
    }
    return true;
}

json extreme(std::mt19937& random) {
    static const json values[] = {
        nullptr, true, false, 0, -1, 1, 2147483647, 2147483648LL, -2147483649LL, 4294967296LL,
        std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::uint64_t>::max(), 1e308, -1e308,
        1e-320, 3.4028236e38, 0.5, -0.0, "", "x", "NaN", "Infinity", "-Infinity", "prefab:NoteUp",
        "../../../etc/passwd", std::string(300, 'A'), json::array(), json::object(), json::array({1, 2}),
        json::object({{"x", 1}, {"y", 2}}),
    };
    return values[random() % std::size(values)];
}

bool mutate(json& root, std::mt19937& random) {
    std::vector<Node> nodes;
    if (!collect(root, nodes)) return false;
    // The root is always listed, so the remainder is never taken by zero. Both picks may be the
    // same node, or one may lie inside the other.
    const Node& target = nodes[random() % nodes.size()];
    const Node& other = nodes[random() % nodes.size()];
    switch (random() % 7) {
        case 0:  // a value of another kind
        case 1:
            *target.value = extreme(random);
            return true;
        case 2:  // deleted
            // The root has no parent to be removed from; false tells the caller that this round
            // changed nothing.
            if (!target.parent) return false;
            if (target.parent->is_object())
                target.parent->erase(target.key);
            else
                target.parent->erase(target.index);
            return true;
        case 3: {  // duplicated beside itself
            if (!target.parent) return false;
            // Copied first, since inserting into the parent may move the node it points to. [1,2]
            // with index 1 becomes [1,2,2]; in an object, "a" is repeated as "a_", replacing a
            // member already so named.
            const json copy = *target.value;
            if (target.parent->is_object())
                (*target.parent)[target.key + "_"] = copy;
            else
                target.parent->insert(target.parent->begin() + static_cast<std::ptrdiff_t>(target.index), copy);
            return true;
        }
        case 4: {  // another node spliced in, an ancestor too (which nests the document deeper)
            // The copy keeps the source alive when it lies inside the target. With {"a":1},
            // putting the root into "a" gives {"a":{"a":1}}.
            const json copy = *other.value;
            *target.value = copy;
            return true;
        }
        case 5: {  // wrapped in one more level
            // 5 becomes either [5] or {"value":5}.
            json inner = std::move(*target.value);
            *target.value = random() % 2 ? json::array({std::move(inner)}) : json::object({{"value", std::move(inner)}});
            return true;
        }
        default:  // a member added
            if (target.value->is_object())
                (*target.value)["added" + std::to_string(random() % 4)] = extreme(random);
            else if (target.value->is_array())
                target.value->push_back(extreme(random));
            else
                *target.value = extreme(random);
            return true;
    }
}

}  // namespace

std::size_t MutateJson(std::uint8_t* data, std::size_t size, std::size_t maxSize, unsigned seed,
                       std::size_t offset) {
    std::mt19937 random(seed);
    // Beyond this check the unsigned differences size - offset and maxSize - offset can't wrap
    // around.
    if (offset > size || offset > maxSize) return LLVMFuzzerMutate(data, size, maxSize);
    // Now and then the bytes themselves, as libFuzzer would.
    if (random() % 5 == 0)
        return offset + LLVMFuzzerMutate(data + offset, size - offset, maxSize - offset);
    json document;
    try {
        document = json::parse(data + offset, data + size);
    } catch (const json::exception&) {
        return offset + LLVMFuzzerMutate(data + offset, size - offset, maxSize - offset);
    }
    bool changed = false;
    // mutate stands first in the condition so that every round runs; the other way round, the
    // first success would skip the rest.
    for (unsigned n = 1 + random() % 3; n > 0; --n) changed = mutate(document, random) || changed;
    std::vector<Node> nodes;
    // Walked again because wrapping and splicing may have pushed the document past the depth
    // limit, and dump recurses.
    if (!changed || !collect(document, nodes))
        return offset + LLVMFuzzerMutate(data + offset, size - offset, maxSize - offset);
    // Indented by one space or compact, at random. The replace handler keeps dump from throwing on
    // invalid UTF-8.
    const std::string text = document.dump(random() % 2 ? 1 : -1, ' ', false, json::error_handler_t::replace);
    // The prefix counts too: with an offset of 20 and a limit of 100, a text of 81 bytes is
    // already too long.
    if (offset + text.size() > maxSize)
        return offset + LLVMFuzzerMutate(data + offset, size - offset, maxSize - offset);
    std::memcpy(data + offset, text.data(), text.size());
    return offset + text.size();
}

}  // namespace lumbrafuzz
