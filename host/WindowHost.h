#pragma once

#include <chrono>
#include <memory>

#include "host/Host.h"

struct HostOptions;
struct SDL_Renderer;
struct SDL_Window;
union SDL_Event;

namespace engine {
class SdlRenderer;
}

// A resizable window drawn by SDL's accelerated renderer (OpenGL; Mesa's
// llvmpipe without a GPU), or its software renderer when that fails. Real
// elapsed time per frame, clamped; the mouse is the finger; minimising sends
// the app to the background and restoring brings it back; closing the window
// or Esc ends the run. Sound through SDL_mixer when a device opens.
class WindowHost : public Host {
public:
    // nullptr (logged) when no window or renderer can be made.
    static std::unique_ptr<WindowHost> create(engine::Application& app, const HostOptions& options);
    ~WindowHost() override;

    bool runFor(double seconds) override;

private:
    WindowHost(engine::Application& app, const HostOptions& options, SDL_Window* window, SDL_Renderer* sdl);
    void pumpEvents();
    void handleWindowEvent(const SDL_Event& event);
    void handleMouse(const SDL_Event& event);
    // Real seconds since the previous call.
    double tick();
    // Returns the dt the frame got.
    float drawFrame(float dt);

    SDL_Window* window_;
    SDL_Renderer* sdl_;
    std::unique_ptr<engine::SdlRenderer> renderer_;
    std::chrono::steady_clock::time_point last_;
    unsigned long framesDrawn_ = 0;
    bool pressed_ = false;
    bool minimised_ = false;
};
