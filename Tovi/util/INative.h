#pragma once
// Sharing a text through the system's share sheet, and vibrating, on every target.
#include <cstdint>
#include <string>

namespace Tovi {

class INative {
public:
    virtual ~INative() = default;
    virtual void Share(const std::string& shareText, const std::string& shareSubject) = 0;
    virtual void Vibrate(std::int64_t duration) = 0;
};

}  // namespace Tovi
