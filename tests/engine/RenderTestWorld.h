#pragma once

#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/screen/Screen.h"
#include "tests/support/HeadlessPlayer.h"

namespace Stonewake::Testing {

// A booted headless player on the default 540 x 960 screen with a render system on the null
// device and one camera at (0, 0, -10) showing 10 world units of height (96 pixels per unit).
struct RenderTestWorld {
    RenderTestWorld() {
        Engine::Screen::Reset();
        player.Boot();
        Engine::Object& cameraObject = Engine::Object::Create("Camera");
        cameraObject.GetTransform().SetPosition({0, 0, -10});
        camera = &cameraObject.AddComponent<Engine::Camera>();
        camera->backgroundColor = Engine::Color::Black();
    }
    ~RenderTestWorld() { Engine::Screen::Reset(); }

    // Builds the frame's commands without presenting them.
    const Engine::DrawList& Build() {
        clearColor = renderSystem.BuildFrame(list);
        return list;
    }

    HeadlessPlayer player;
    std::shared_ptr<Engine::NullRenderDevice> device = std::make_shared<Engine::NullRenderDevice>();
    Engine::RenderSystem& renderSystem = Engine::RenderSystem::Install(player.Runtime(), device);
    Engine::Camera* camera = nullptr;
    Engine::DrawList list;
    Engine::Color clearColor;
};

}  // namespace Stonewake::Testing
