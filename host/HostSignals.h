#pragma once

// SIGINT and SIGTERM end the run as quit does: the loop stops before its next
// frame, the store is closed as at any exit, and the host exits with 128 plus
// the signal's number, as shells expect of a program a signal stopped. The
// handler is taken once: a second signal ends the process at once.
class HostSignals {
public:
    // Also keeps SDL from taking these signals for a quit event of its own,
    // which the host could not tell from a closed window.
    static void install();
    // 0 until a stop signal has arrived, then its number.
    static int received();
};
