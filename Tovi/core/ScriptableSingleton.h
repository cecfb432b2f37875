#pragma once
// Configuration assets reached through their type: ScriptableSingleton<T>::instance() loads the
// asset named after T's short name from the resources on first use ("Device" for Tovi::Device)
// and keeps referring to it; Init() runs its OnInitialized() once per type. The common base
// of every configuration asset is ScriptableSingleton<>.
#include <string>
#include <string_view>

#include "Tovi/core/Announce.h"
#include "Tovi/core/TypeName.h"
#include "platform/core/Object.h"
#include "platform/resources/Asset.h"
#include "platform/resources/Resources.h"

namespace Tovi {

template <class T = void>
class ScriptableSingleton;

template <>
class ScriptableSingleton<void> : public platform::Asset {
public:
    virtual void OnInitialized() = 0;

protected:
    ScriptableSingleton() = default;
};

template <class T>
class ScriptableSingleton : public ScriptableSingleton<void> {
public:
    static constexpr std::string_view pattern = "----------";

    static const std::string& resourceName() { return shortTypeName<T>(); }

    // The loaded asset; none when the resources have no such asset, in which case the next
    // call tries again. Throws platform::LoadError when the asset's file is broken.
    static platform::Ref<T> instance() {
        if (!_instance) _instance = platform::Resources::Load<T>(resourceName()).get();
        return _instance;
    }

    // Runs OnInitialized() of the asset the first time only. Without an asset it throws
    // platform::MissingReference, and later calls do nothing all the same.
    static void Init() {
        if (IsInitialized) return;
        IsInitialized = true;
        ScriptableSingleton<>& asset = *instance();
        asset.OnInitialized();
    }

    std::string Nickname() const { return std::string(pattern) + name() + std::string(pattern); }

    void OnInitialized() override { Announce(Nickname() + " Initialized"); }

protected:
    ScriptableSingleton() = default;

private:
    // Only refers to the asset: the resources own it.
    static inline platform::Ref<T> _instance;
    static inline bool IsInitialized = false;
};

}  // namespace Tovi
