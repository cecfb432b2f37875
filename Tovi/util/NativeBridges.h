#pragma once
// The share and vibrate bridge of each target, each one made on first use. Native is the one to
// call: it forwards to the target's bridge, which on the desktop is the editor's and in a browser
// page Android's.
#include <cstdint>
#include <string>

#include "Tovi/core/Scripton.h"
#include "Tovi/util/INative.h"

namespace Tovi {

// Android through the Java bridge: a share intent in a chooser, and the vibrator service.
class AndroidNative final : public Scripton<AndroidNative>, public INative {
public:
    void Share(const std::string& shareText, const std::string& shareSubject) override;
    void Vibrate(std::int64_t duration) override;
};

// Stands in where there is no device: says what it was asked.
class EditorNative : public Scripton<EditorNative>, public INative {
public:
    void Share(const std::string& shareText, const std::string& shareSubject) override;
    void Vibrate(std::int64_t duration) override;
};

class iOSNative final : public Scripton<iOSNative>, public INative {
public:
    void Share(const std::string& shareText, const std::string& shareSubject) override;
    void Vibrate(std::int64_t duration) override;
};

class Native : public Scripton<Native>, public INative {
public:
    void Share(const std::string& shareText, const std::string& shareSubject) override;
    void Vibrate(std::int64_t duration) override;

private:
    static INative& target();
};

}  // namespace Tovi
