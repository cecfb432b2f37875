#pragma once
// An engine with the render module on an offscreen target, and helpers that build the small
// scenes the component tests draw.
#include <memory>
#include <string>

#include "RenderTestSupport.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderModule.h"
#include "platform/render/SpriteRenderer.h"

namespace platform::testing {

class RenderScene {
public:
    // At 1280 x 720 with orthographic size 3.6 one world unit is 100 pixels around pixel (640, 360).
    explicit RenderScene(PixelSize size = {1280, 720}) {
        auto module = std::make_shared<RenderModule>(engine, std::make_unique<OffscreenTarget>(size));
        render = module.get();
        engine.AddModule(std::move(module));
        camera = GameObject::Create("Main Camera").AddComponent<Camera>();
        camera->orthographicSize(3.6f);
        camera->backgroundColor({0, 0, 0, 1});
    }

    // A sprite of one colour, `pixels` wide and high at 100 pixels per unit.
    std::shared_ptr<const Sprite> Solid(Color32 colour, int pixels = 100) {
        const std::string path = dir.file("solid" + std::to_string(count++) + ".png");
        WritePng(path, pixels, pixels, [&](int, int) { return colour; });
        return ImageAssets::LoadSprite(path);
    }

    SpriteRenderer* AddSprite(std::shared_ptr<const Sprite> sprite, Vec3 position,
                              Transform* parent = nullptr) {
        GameObject& object = GameObject::Create("Sprite" + std::to_string(count++), parent);
        object.transform().position(position);
        auto* renderer = object.AddComponent<SpriteRenderer>();
        renderer->sprite(std::move(sprite));
        return renderer;
    }

    PixelBuffer Frame() {
        engine.Step(1.0 / 60);
        return render->renderer().target().Capture();
    }

    ScratchDir dir;
    Engine engine;
    RenderModule* render = nullptr;
    Camera* camera = nullptr;

private:
    int count = 0;
};

}  // namespace platform::testing
