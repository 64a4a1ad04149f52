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
// llvmpipe without a GPU), or its software renderer when that fails. The game
// steps as headless, one frame interval at a time, with every input applied
// at the start of a frame; the real clock only paces the steps (frames that
// fall behind are run without drawing, up to a tenth of a second's worth, and
// a longer stall is not caught up). The mouse is the finger, and script
// touches go through SDL's event queue as its events do; minimising sends the
// app to the background and restoring brings it back; closing the window or
// Esc ends the run. Sound through SDL_mixer when a device opens.
class WindowHost : public Host {
public:
    // nullptr (logged) when no window or renderer can be made.
    static std::unique_ptr<WindowHost> create(engine::Application& app, const HostOptions& options);
    ~WindowHost() override;

    bool runFor(double seconds) override;
    void touch(TouchPhase phase, const engine::Vec2& point) override;

private:
    WindowHost(engine::Application& app, const HostOptions& options, SDL_Window* window, SDL_Renderer* sdl);
    void pumpEvents();
    void handleWindowEvent(const SDL_Event& event);
    void handleMouse(const SDL_Event& event);
    // Real seconds since the previous call.
    double tick();
    // Waits for the next frame's time; returns how many frames are due (at
    // least one, at most `most`).
    long awaitFrames(long most);
    // Steps the game `count` frames, drawing the last of them.
    void stepFrames(long count);

    SDL_Window* window_;
    SDL_Renderer* sdl_;
    std::unique_ptr<engine::SdlRenderer> renderer_;
    std::chrono::steady_clock::time_point last_;
    std::chrono::steady_clock::time_point nextFrame_;
    unsigned long framesDrawn_ = 0;
    bool pressed_ = false;
    bool minimised_ = false;
};
