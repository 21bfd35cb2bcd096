/*
 * Applies the configured background, tint and logo to images the caller owns, and can request both
 * pictures ahead of time. Each function fetches the configuration anew and does nothing without
 * it.
 */
#include "game/flow/SplashArt.h"

#include "framework/core/CorvaneManager.h"
#include "platform/render/Color.h"
#include "platform/render/SpriteCache.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectPlacement.h"

namespace game {

void DressSplashBackground(engine::Image* background) {
    const auto appConfig = corvane::CorvaneManager::AppConfig();
    if (!appConfig || !background) {
        return;
    }
    background->SetSpritePath(appConfig->splashBg);
    const glm::vec4& tint = appConfig->splashBgColor;
    background->SetTint(engine::Color{tint.r, tint.g, tint.b, tint.a});
}

// A failed sprite load returns before the size is touched, so GetSprite is only dereferenced after
// a path was accepted. A logo without a RectPlacement gets its picture but keeps its size.
void DressLogo(engine::Image* logo) {
    const auto appConfig = corvane::CorvaneManager::AppConfig();
    if (!appConfig || !logo || !logo->SetSpritePath(appConfig->gameLogo)) {
        return;
    }
    if (auto* placement = logo->GetComponent<engine::RectPlacement>()) {
        placement->SetSize(glm::vec2(logo->GetSprite()->Image().Size()));
    }
}

void PrefetchSplashArt() {
    if (const auto appConfig = corvane::CorvaneManager::AppConfig()) {
        engine::SpriteCache::Prefetch(appConfig->splashBg);
        engine::SpriteCache::Prefetch(appConfig->gameLogo);
    }
}

}  // namespace game
