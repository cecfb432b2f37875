#pragma once
// A record's stored text, made and read by RecordJson<T>. Its definitions are in RecordJson.h,
// and each record type instantiates them once, in its own source, so that the field readers
// are compiled there and not in every file that opens or saves the record:
//
//     #include "Tovi/storage/RecordJson.h"
//     template struct Tovi::RecordJson<Loader::Data>;
//
// A record without that line does not link.
#include <string>
#include <string_view>

namespace Tovi {

template <class T>
struct RecordJson {
    // One compact JSON object with a member per field, in field order.
    static std::string Text(const T& record);
    // Reads the members that name fields (see RecordJson.h); throws std::runtime_error on a
    // syntax error, a nesting too deep, or a field whose value does not fit.
    static void Read(std::string_view text, T& record);
};

}  // namespace Tovi
