#pragma once

namespace testsupport {

// Every object that lives as long as the process (the engine's singletons,
// the plugin stand-ins, the game's data hub, promotion client, listeners and
// application object) returned to the state a fresh process starts in, so a
// test binary gives the same results in one process, in any order, as with
// one process per test. A singleton added to the code gets its line here.
class ProcessState {
public:
    static void reset();
};

}  // namespace testsupport
