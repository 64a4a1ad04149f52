#include "host/WindowHost.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <thread>

#include "engine/base/Application.h"
#include "engine/base/Director.h"
#include "engine/media/AudioEngine.h"
#include "engine/media/SdlRenderer.h"
#include "engine/platform/Log.h"
#include "host/HostOptions.h"

using engine::Director;
using engine::Log;

namespace {
// Most game time caught up behind one drawn frame: a longer stall (a
// breakpoint, a slow disk) must not make the game jump ahead.
constexpr double kMaxFrameSeconds = 0.1;

// As a phone's engine does before it makes its view: the application names
// the GL context it wants, which the accelerated renderer's context gets.
void requestContext(engine::Application& app) {
    // The application must state its wishes before they are read back. SDL applies GL attributes
    // to contexts created afterwards, so this has to run after video has started and before
    // makeRenderer.
    app.initGLContextAttrs();
    const engine::GLContextAttrs attrs = engine::Application::getGLContextAttrs();
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attrs.redBits);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attrs.greenBits);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attrs.blueBits);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attrs.alphaBits);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attrs.depthBits);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attrs.stencilBits);
    Log::print("host: GL context asked for: RGBA %d/%d/%d/%d, depth %d, stencil %d", attrs.redBits,
               attrs.greenBits, attrs.blueBits, attrs.alphaBits, attrs.depthBits, attrs.stencilBits);
}

SDL_Renderer* makeRenderer(SDL_Window* window) {
    // The hint is a preference: if OpenGL cannot be used, SDL may still pick another accelerated
    // driver before the software fallback is tried. The result is null when both attempts fail.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    SDL_Renderer* sdl = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (sdl) return sdl;
    Log::print("host: no accelerated renderer (%s); using the software fallback", SDL_GetError());
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

engine::Vec2 designPoint(int x, int y) {
    const engine::View* view = Director::getInstance()->getView();
    const engine::Vec2 pixel(static_cast<float>(x), static_cast<float>(y));
    return view ? view->convertFrameToDesign(pixel) : pixel;
}
}  // namespace

std::unique_ptr<WindowHost> WindowHost::create(engine::Application& app, const HostOptions& options) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::print("host: cannot start video: %s", SDL_GetError());
        return nullptr;
    }
    requestContext(app);
    SDL_Window* window = SDL_CreateWindow("Quorro Mindrung", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          options.windowWidth, options.windowHeight, SDL_WINDOW_RESIZABLE);
    SDL_Renderer* sdl = window ? makeRenderer(window) : nullptr;
    // Covers a missing window as well as a missing renderer. The error is logged before the
    // clean-up, whose SDL calls could replace the text.
    if (!sdl) {
        Log::print("host: cannot open a window: %s", SDL_GetError());
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    return std::unique_ptr<WindowHost>(new WindowHost(app, options, window, sdl));
}

WindowHost::WindowHost(engine::Application& app, const HostOptions& options, SDL_Window* window,
                       SDL_Renderer* sdl)
    : Host(app, options.exitAfter),
      window_(window),
      sdl_(sdl),
      renderer_(new engine::SdlRenderer(sdl)),
      last_(std::chrono::steady_clock::now()),
      nextFrame_(last_) {
    Log::print("host: drawing with the %s renderer (%s)",
               renderer_->isAccelerated() ? "accelerated" : "software", renderer_->backendName());
    Director::getInstance()->setRenderer(renderer_.get());
    engine::AudioEngine::openDevice();
}

WindowHost::~WindowHost() {
    Log::print("host: drew %lu frames with the %s renderer (%s)", framesDrawn_,
               renderer_->isAccelerated() ? "accelerated" : "software", renderer_->backendName());
    // The order matters: the director lets go of renderer_ first, the wrapper goes before the SDL
    // renderer it draws with, and the window goes last.
    Director::getInstance()->setRenderer(nullptr);
    engine::AudioEngine::closeDevice();
    renderer_.reset();
    SDL_DestroyRenderer(sdl_);
    SDL_DestroyWindow(window_);
    // Video stays initialised until the process ends: shutting it down unloads
    // the GL driver, whose own start-up allocations would then show up in leak
    // reports without names to suppress them by.
}

bool WindowHost::runFor(double seconds) {
    const double interval = Director::getInstance()->getAnimationInterval();
    // A run without a limit asks for 1e300 seconds; any time at all gets one
    // frame, so that even the shortest --exit-after shows the player a frame.
    const auto steps =
        std::max(static_cast<long>(std::min(std::round(seconds / interval), 1e15)), seconds > 0 ? 1L : 0L);
    const long catchUp = std::max(1L, std::lround(kMaxFrameSeconds / interval));
    for (long done = 0; done < steps && !isDone();) {
        const long due = awaitFrames(std::min(catchUp, steps - done));
        pumpEvents();
        if (isDone()) break;
        // The frame is drawn before the time is counted.
        stepFrames(due);
        done += due;
        countTime(tick());
    }
    return !isDone();
}

long WindowHost::awaitFrames(long most) {
    const auto interval = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(Director::getInstance()->getAnimationInterval()));
    auto now = std::chrono::steady_clock::now();
    if (now < nextFrame_) {
        std::this_thread::sleep_until(nextFrame_);
        now = std::chrono::steady_clock::now();
    }
    long due = 1 + static_cast<long>((now - nextFrame_) / interval);
    if (due > most) {
        // Too far behind: a stall, which the game must not jump over.
        due = most;
        nextFrame_ = now;
    }
    nextFrame_ += due * interval;
    return due;
}

void WindowHost::stepFrames(long count) {
    const auto dt = static_cast<float>(Director::getInstance()->getAnimationInterval());
    Director* director = Director::getInstance();
    director->setRenderer(nullptr);
    for (long i = 1; i < count; ++i) frame(dt);
    director->setRenderer(renderer_.get());
    // In the background nothing runs, and the last frame stays on screen.
    if (!director->isAnimating()) return;
    const engine::View* view = director->getView();
    renderer_->setDesignArea(view ? view->getDesignResolutionSize() : director->getVisibleSize());
    renderer_->clear(engine::Color4B(0, 0, 0, 255));
    frame(dt);
    SDL_RenderPresent(sdl_);
    ++framesDrawn_;
}

// The touch becomes the mouse event it stands for, which goes through SDL's
// queue and reaches the game at once, before the next frame. A cancel has no
// mouse event and is handed over directly.
void WindowHost::touch(TouchPhase phase, const engine::Vec2& point) {
    const engine::View* view = Director::getInstance()->getView();
    if (phase == TouchPhase::Cancel || !view) {
        applyTouch(phase, point);
        return;
    }
    const engine::Vec2 pixel = view->convertDesignToFrame(point);
    SDL_Event event{};
    const int x = static_cast<int>(std::lround(pixel.x));
    const int y = static_cast<int>(std::lround(pixel.y));
    if (phase == TouchPhase::Move) {
        event.type = SDL_MOUSEMOTION;
        event.motion.windowID = SDL_GetWindowID(window_);
        event.motion.state = SDL_BUTTON_LMASK;
        event.motion.x = x;
        event.motion.y = y;
    } else {
        event.type = phase == TouchPhase::Down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        event.button.windowID = SDL_GetWindowID(window_);
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = phase == TouchPhase::Down ? SDL_PRESSED : SDL_RELEASED;
        event.button.clicks = 1;
        event.button.x = x;
        event.button.y = y;
    }
    if (SDL_PushEvent(&event) != 1) Log::print("host: the touch could not be queued: %s", SDL_GetError());
    pumpEvents();
}

void WindowHost::pumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT || (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_ESCAPE)) {
            requestQuit();
        } else if (event.type == SDL_WINDOWEVENT) {
            handleWindowEvent(event);
        } else {
            handleMouse(event);
        }
    }
}

void WindowHost::handleWindowEvent(const SDL_Event& event) {
    engine::View* view = Director::getInstance()->getView();
    switch (event.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            if (view)
                view->setFrameSize(static_cast<float>(event.window.data1),
                                   static_cast<float>(event.window.data2));
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            if (!minimised_) enterBackground();
            minimised_ = true;
            break;
        // SDL also sends this when a maximised window goes back to its normal size; the flag
        // limits the foreground call to a window that was minimised.
        case SDL_WINDOWEVENT_RESTORED:
            if (minimised_) enterForeground();
            minimised_ = false;
            break;
        default:
            break;
    }
}

void WindowHost::handleMouse(const SDL_Event& event) {
    if (event.type == SDL_MOUSEBUTTONDOWN && event.button.button == SDL_BUTTON_LEFT) {
        pressed_ = true;
        applyTouch(TouchPhase::Down, designPoint(event.button.x, event.button.y));
    } else if (event.type == SDL_MOUSEMOTION && pressed_) {
        applyTouch(TouchPhase::Move, designPoint(event.motion.x, event.motion.y));
    } else if (event.type == SDL_MOUSEBUTTONUP && event.button.button == SDL_BUTTON_LEFT && pressed_) {
        pressed_ = false;
        applyTouch(TouchPhase::Up, designPoint(event.button.x, event.button.y));
    }
}

double WindowHost::tick() {
    // The clock is read once and stored, so no time is lost or counted twice between calls. A
    // steady clock does not jump when the system time is set.
    const auto now = std::chrono::steady_clock::now();
    const double seconds = std::chrono::duration<double>(now - last_).count();
    last_ = now;
    return seconds;
}
