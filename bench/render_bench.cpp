// Frame time of the engine's renderer against the same quads drawn by direct
// SDL calls: a full-screen background, 40 rotated alpha-blended sprites and a
// wrapped label on a 720 x 1280 target, on the software renderer and (when a
// display is present, e.g. under xvfb-run) on the accelerated one.
#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Scene.h"
#include "engine/media/FontCache.h"
#include "engine/media/SdlRenderer.h"
#include "engine/media/Sprite.h"
#include "engine/media/Texture.h"
#include "engine/platform/AutoreleasePool.h"
#include "engine/platform/RefPtr.h"
#include "engine/ui/Label.h"

namespace {

constexpr int kWidth = 720;
constexpr int kHeight = 1280;
constexpr int kSprites = 40;
constexpr int kDisc = 64;
constexpr float kLabelFont = 32;
constexpr float kLabelWidth = 600;
const char* kLabelText =
    "Which planet has the longest day? Venus turns so slowly that its day outlasts its year, a riddle for "
    "the "
    "fifteenth question.";

SDL_Surface* solid(int w, int h, uint8_t r, uint8_t g, uint8_t b, bool disc) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    auto* pixels = static_cast<uint8_t*>(s->pixels);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const float dx = (x + 0.5f) / w * 2 - 1;
            const float dy = (y + 0.5f) / h * 2 - 1;
            uint8_t* p = pixels + y * s->pitch + x * 4;
            p[0] = r;
            p[1] = static_cast<uint8_t>(disc ? g : (g + y / 8) & 0xff);
            p[2] = b;
            p[3] = !disc || dx * dx + dy * dy <= 1 ? 255 : 0;
        }
    }
    return s;
}

struct SpriteSpot {
    float x, y, degrees;
};

SpriteSpot spot(int i) { return {70.0f + (i % 8) * 82.0f, 300.0f + (i / 8) * 150.0f, i * 9.0f}; }

// A render target: the software renderer on a surface, or a hidden window's
// accelerated renderer.
struct Target {
    SDL_Surface* surface = nullptr;
    SDL_Window* window = nullptr;
    SDL_Renderer* sdl = nullptr;

    static std::unique_ptr<Target> software() {
        auto t = std::make_unique<Target>();
        t->surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32);
        t->sdl = SDL_CreateSoftwareRenderer(t->surface);
        return t;
    }
    static std::unique_ptr<Target> accelerated() {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return nullptr;
        auto t = std::make_unique<Target>();
        t->window = SDL_CreateWindow("bench", 0, 0, kWidth, kHeight, SDL_WINDOW_HIDDEN);
        if (t->window) t->sdl = SDL_CreateRenderer(t->window, -1, SDL_RENDERER_ACCELERATED);
        return t->sdl ? std::move(t) : nullptr;
    }
    ~Target() {
        if (sdl) SDL_DestroyRenderer(sdl);
        if (window) SDL_DestroyWindow(window);
        if (surface) SDL_FreeSurface(surface);
    }
    // Waits until the frame is really drawn.
    void finish() const {
        uint32_t pixel = 0;
        SDL_Rect one{0, 0, 1, 1};
        SDL_RenderReadPixels(sdl, &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
        benchmark::DoNotOptimize(pixel);
    }
};

engine::Scene* engineScene() {
    engine::Scene* scene = engine::Scene::create();
    auto* background = engine::Sprite::create();
    background->setTexture(
        engine::Texture::createWithSurface(solid(kWidth, kHeight, 30, 40, 70, false), "bg"), "bg");
    background->setPosition(kWidth / 2.0f, kHeight / 2.0f);
    scene->addChild(background);
    engine::Texture* disc =
        engine::Texture::createWithSurface(solid(kDisc, kDisc, 250, 200, 40, true), "disc");
    for (int i = 0; i < kSprites; ++i) {
        auto* sprite = engine::Sprite::create();
        sprite->setTexture(disc, "disc");
        const SpriteSpot s = spot(i);
        sprite->setPosition(s.x, s.y);
        sprite->setRotation(s.degrees);
        sprite->setOpacity(200);
        scene->addChild(sprite);
    }
    auto* label = engine::Label::createWithSystemFont(kLabelText, "", kLabelFont);
    label->setMaxLineWidth(kLabelWidth);
    label->setPosition(kWidth / 2.0f, 1100);
    scene->addChild(label);
    return scene;
}

// False (the benchmark skipped) without a target; names the backend otherwise.
bool ready(benchmark::State& state, const Target* target) {
    if (!target) {
        state.SkipWithError("no accelerated renderer (run under xvfb-run)");
        return false;
    }
    SDL_RendererInfo info;
    SDL_GetRendererInfo(target->sdl, &info);
    const char* video = SDL_GetCurrentVideoDriver();
    state.SetLabel(std::string(info.name) + (target->window && video ? std::string(" on ") + video : ""));
    return true;
}

void runEngine(benchmark::State& state, Target* target) {
    if (!ready(state, target)) return;
    engine::RefPtr<engine::Scene> scene = engineScene();
    engine::AutoreleasePool::getInstance()->clear();
    engine::SdlRenderer renderer(target->sdl);
    for (auto _ : state) {
        renderer.setDesignArea(engine::Size(kWidth, kHeight));
        renderer.clear(engine::Color4B(0, 0, 0, 255));
        scene->visit(&renderer, engine::AffineTransform::identity(), 255, engine::Color3B::white());
        target->finish();
    }
}

// The same quads as vertex arrays built once, then handed straight to SDL.
struct DirectQuad {
    SDL_Texture* texture;
    SDL_Vertex vertices[4];
};

DirectQuad quad(SDL_Texture* texture, float cx, float cy, float w, float h, float degrees, uint8_t alpha) {
    DirectQuad q{texture, {}};
    const float radians = degrees * static_cast<float>(M_PI) / 180;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    const float corners[4][4] = {
        {-w / 2, -h / 2, 0, 1}, {w / 2, -h / 2, 1, 1}, {w / 2, h / 2, 1, 0}, {-w / 2, h / 2, 0, 0}};
    for (int i = 0; i < 4; ++i) {
        const float x = cx + c * corners[i][0] + s * corners[i][1];
        const float y = cy - s * corners[i][0] + c * corners[i][1];
        q.vertices[i] = SDL_Vertex{{x, kHeight - y}, {255, 255, 255, alpha}, {corners[i][2], corners[i][3]}};
    }
    return q;
}

void runDirect(benchmark::State& state, Target* target) {
    if (!ready(state, target)) return;
    std::vector<SDL_Texture*> textures;
    auto upload = [&](SDL_Surface* surface) {
        SDL_Texture* t = SDL_CreateTextureFromSurface(target->sdl, surface);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
        SDL_FreeSurface(surface);
        textures.push_back(t);
        return t;
    };
    std::vector<DirectQuad> quads;
    quads.push_back(quad(upload(solid(kWidth, kHeight, 30, 40, 70, false)), kWidth / 2.0f, kHeight / 2.0f,
                         kWidth, kHeight, 0, 255));
    SDL_Texture* disc = upload(solid(kDisc, kDisc, 250, 200, 40, true));
    for (int i = 0; i < kSprites; ++i) {
        const SpriteSpot s = spot(i);
        quads.push_back(quad(disc, s.x, s.y, kDisc, kDisc, s.degrees, 200));
    }
    TTF_Font* font = engine::FontCache::getInstance()->getSystemFont(static_cast<int>(kLabelFont));
    SDL_Surface* text = TTF_RenderUTF8_Blended_Wrapped(font, kLabelText, SDL_Color{255, 255, 255, 255},
                                                       static_cast<uint32_t>(kLabelWidth));
    const float tw = static_cast<float>(text->w);
    const float th = static_cast<float>(text->h);
    quads.push_back(quad(upload(text), kWidth / 2.0f, 1100, tw, th, 0, 255));
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_SetRenderDrawBlendMode(target->sdl, SDL_BLENDMODE_BLEND);
    for (auto _ : state) {
        SDL_SetRenderDrawColor(target->sdl, 0, 0, 0, 255);
        SDL_RenderClear(target->sdl);
        for (const DirectQuad& q : quads)
            SDL_RenderGeometry(target->sdl, q.texture, q.vertices, 4, indices, 6);
        target->finish();
    }
    for (SDL_Texture* t : textures) SDL_DestroyTexture(t);
}

Target* softwareTarget() {
    static std::unique_ptr<Target> target = Target::software();
    return target.get();
}

Target* acceleratedTarget() {
    static std::unique_ptr<Target> target = Target::accelerated();
    return target.get();
}

void BM_SoftwareEngine(benchmark::State& state) { runEngine(state, softwareTarget()); }
void BM_SoftwareDirect(benchmark::State& state) { runDirect(state, softwareTarget()); }
void BM_AcceleratedEngine(benchmark::State& state) { runEngine(state, acceleratedTarget()); }
void BM_AcceleratedDirect(benchmark::State& state) { runDirect(state, acceleratedTarget()); }

BENCHMARK(BM_SoftwareEngine)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SoftwareDirect)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AcceleratedEngine)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AcceleratedDirect)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
