/*
 * Turns SIGINT and SIGTERM into a stored number that the host polls through received().
 */
#include "host/HostSignals.h"

#include <SDL.h>

#include <csignal>
#include <initializer_list>

namespace {
volatile std::sig_atomic_t stopSignal = 0;

void onStopSignal(int signal) { stopSignal = signal; }
}  // namespace

void HostSignals::install() {
    // SDL reads this hint as it starts, so install() has to run before SDL_Init.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    struct sigaction action {};
    action.sa_handler = onStopSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    for (int signal : {SIGINT, SIGTERM}) sigaction(signal, &action, nullptr);
}

int HostSignals::received() { return stopSignal; }
