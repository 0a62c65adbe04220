// Endings from outside: a logout, a closed terminal, Ctrl+C or a plain kill, handed to the
// event loop; and a reader that goes away, which ends nothing by itself.
#pragma once

#include <functional>

class QObject;

// SIGTERM, SIGHUP and SIGINT call `ended` with the signal's number in `context`'s thread, from
// its event loop, so that a front can end its batch the safe way: every codec ended, every
// working file removed, what was published kept. A closed pipe no longer kills the program:
// the write to it fails (EPIPE) and its writer decides. Programs started later get every
// signal's usual handling back.
void OnEndingSignals(QObject *context, std::function<void(int signal)> ended);
