#pragma once
// Moves the camera on its object along its local depth axis, once when it is created, by up to
// `depth` as the screen gets narrower than the width ÷ height it was designed for.
#include "platform/core/Object.h"
#include "platform/reflect/Fields.h"
#include "platform/render/Camera.h"

class CameraAspect3D : public platform::Behaviour {
public:
    float width = 960;
    float height = 1600;
    float depth = 5;
    platform::Ref<platform::Camera> Cam;
    float startZ = 0;

    static auto fieldList() {
        using namespace platform::reflect;
        return fields(field("width", &CameraAspect3D::width), field("height", &CameraAspect3D::height),
                      field("depth", &CameraAspect3D::depth), field("Cam", &CameraAspect3D::Cam),
                      field("startZ", &CameraAspect3D::startZ));
    }

    void Awake() override;

private:
    void UpdateAspect();
};
