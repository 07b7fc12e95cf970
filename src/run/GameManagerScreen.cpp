// The frame rate, the render size, the special screen effect of worlds 87
// and 88, and the full-view overlay of a flight.

#include <cmath>

#include "engine/core/Screen.h"
#include "engine/io/ApplicationInfo.h"
#include "framework/Debuger.h"
#include "run/GameManager.h"
#include "services/bridge/DeviceQualityChecker.h"
#include "services/bridge/NativeUtils.h"
#include "themes/MaterialTool.h"

namespace game {

namespace {
// The design size of the render, landscape.
constexpr int kDesignWidth = 1280;
constexpr int kDesignHeight = 720;
constexpr float kDesignRatio = 16.0f / 9.0f;
// The flight overlay sits this far in front of the camera.
constexpr float kFlyTxDepth = 2.5f;

bool IsKongNiuWorld() {
    const int world = GameManager::WorldNum();
    return world == 87 || world == 88;
}

void SetNodeActive(const engine::Ref<engine::Camera>& camera, bool active) {
    if (camera) camera->gameObject()->SetActive(active);
}
}  // namespace

void GameManager::SetTargetFrameRate() {
    if (targetFpsSet) return;
    targetFpsSet = true;
    // A vertical-sync count of 1: the frame rate follows the display.
    engine::Application::SetTargetFrameRate(-1);
    // The quality is asked (and so worked out and kept) but not used here.
    DeviceQualityChecker::GetDeviceQuality();
}

void GameManager::setDesignContentScale() {
    if (scaleWidth == 0 && scaleHeight == 0) {
        const int screenWidth = engine::Screen::width();
        const float ratio = static_cast<float>(screenWidth) / static_cast<float>(engine::Screen::height());
        int width = kDesignWidth;
        int height = kDesignHeight;
        if (ratio > kDesignRatio)
            width = static_cast<int>(std::floor(ratio * static_cast<float>(kDesignHeight)));
        if (ratio < kDesignRatio)
            height = static_cast<int>(std::floor(static_cast<float>(kDesignWidth) / ratio));
        // Only a screen wider than the design size is drawn smaller.
        if (width >= screenWidth) return;
        scaleWidth = width;
        scaleHeight = height;
    } else if (scaleWidth == 0) {
        return;
    }
    if (scaleWidth < 1 || scaleHeight < 1) return;
    // The lowest bit of the width is flipped: an even width gains 1, an odd
    // one loses 1.
    scaleWidth ^= 1;
    engine::Screen::SetResolution(scaleWidth, scaleHeight, true);
}

void GameManager::setSecondsPerRechargeShortValue() {
    SecondsPerRechargeShort = NativeUtils::Call_bool("getBuildConfig") ? 5.0f : 60.0f;
}

void GameManager::operateKongNiuInfoOnStart() {
    kongNiuCameraStatic = kongniuCamera;
    if (!IsKongNiuWorld()) {
        SetNodeActive(kongniuCamera, false);
        return;
    }
    renderTexture = engine::MakeAsset<engine::RenderTexture>(
        engine::Screen::width(), engine::Screen::height(), 16, engine::TextureFormat::ARGB32);
    if (kongniuCamera) {
        SetNodeActive(kongniuCamera, true);
        kongniuCamera->targetTexture = renderTexture;
    }
    if (kongniuMaterial) kongniuMaterial->setMainTexture(renderTexture);
}

void GameManager::onShowKongNiuEffect() {
    if (!m_kongNiuEffectStatic) return;
    const bool show = IsKongNiuWorld();
    SetNodeActive(kongNiuCameraStatic, show);
    m_kongNiuEffectStatic->SetActive(show);
}

void GameManager::onHideKongNiuEffect() {
    if (m_kongNiuEffectStatic) m_kongNiuEffectStatic->SetActive(false);
    SetNodeActive(kongNiuCameraStatic, false);
}

void GameManager::OpenOrCloseBallFlyTx(bool isClose) {
    if (!DeviceQualityChecker::QualityIsHigh()) return;
    if (!mBallFlyTx) {
        Debuger::LogError("GameManager: the scene has no flight overlay (mBallFlyTx)");
        return;
    }
    if (!isClose) ChangeWindowTxSize();
    mBallFlyTx->SetActive(!isClose);
}

void GameManager::ChangeWindowTxSize() {
    if (!m_mainCamera || !mBallFlyTx) return;
    const engine::Camera& camera = *m_mainCamera;
    const auto cameraTransform = camera.transform();
    const engine::Vector3 lowerLeft = cameraTransform->InverseTransformPoint(
        camera.ViewportToWorldPoint(engine::Vector3(0, 0, kFlyTxDepth)));
    const engine::Vector3 upperRight = cameraTransform->InverseTransformPoint(
        camera.ViewportToWorldPoint(engine::Vector3(1, 1, kFlyTxDepth)));
    const float width = upperRight.x - lowerLeft.x;
    const float height = upperRight.y - lowerLeft.y;
    const auto overlay = mBallFlyTx->transform();
    overlay->SetParent(cameraTransform);
    overlay->SetLocalPosition(engine::Vector3(0, 0, kFlyTxDepth));
    overlay->SetLocalRotation(engine::Quaternion::identity());
    overlay->SetLocalScale(engine::Vector3(width + 0.1f, height + 0.2f, 1));
}

void GameManager::BallFlyTxAlpha(float alpha) {
    if (!DeviceQualityChecker::QualityIsHigh() || !mBallFlyRenderer) return;
    MaterialTool::SetMaterialFloat(*mBallFlyRenderer, "_AlPha", alpha);
}

}  // namespace game
