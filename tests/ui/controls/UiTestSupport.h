#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/device/Device.h"
#include "platform/input/PointerInput.h"
#include "platform/render/Camera.h"
#include "platform/render/TextMetrics.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Engine.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/EventSystem.h"
#include "platform/widgets/RectTransform.h"
#include "ui/controls/KSafeCanvas.h"

namespace Tessaly::UI::Testing {

using Platform::Vec2;

// A screen of `width` x `height` pixels with a main camera, an event system and one canvas
// whose reference resolution is the screen's own (one canvas unit per pixel) unless the
// test sets another. The device and the safe canvases' shared values start fresh, as every
// static does at the start of a test.
class UiTest : public ::testing::Test {
protected:
    explicit UiTest(Vec2 screen = {1920, 1080}) {
        Platform::Camera::SetScreenSize(screen);
        Platform::SceneObject* cameraObject = Platform::SceneObject::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        cameraObject->GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
        cameraObject->AddBehaviour<Platform::Camera>();
        Platform::SceneObject::Create("EventSystem")->AddBehaviour<Platform::EventSystem>();
        canvas = Platform::SceneObject::Create("Canvas")->AddBehaviour<Platform::Canvas>();
        canvas->SetReferenceResolution(screen);
    }

    // A child rect whose centre sits at `screen` pixels while the canvas scale is 1.
    Platform::RectTransform* Place(Platform::SceneObject& parent, const std::string& name, Vec2 screen,
                                   Vec2 size) {
        Platform::RectTransform* rect = Platform::RectTransform::Create(parent, name);
        rect->SetAnchors({0, 0}, {0, 0});
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(screen);
        return rect;
    }
    Platform::SceneObject& Root() { return canvas->Object(); }

    void Tap(Vec2 screen) {
        Platform::PointerInput::Current().Press(screen);
        Platform::PointerInput::Current().Release(screen);
    }
    // Runs frames of `step` seconds until `seconds` more have passed.
    void Advance(double seconds, float step) { engine.RunFor(seconds, step); }

    Platform::Engine engine;
    Platform::Canvas* canvas = nullptr;
};

}  // namespace Tessaly::UI::Testing
