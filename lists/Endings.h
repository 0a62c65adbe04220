// Endings from outside: a logout, a closed terminal, Ctrl+C or a plain kill, handed to the
// event loop; and a reader that goes away, which ends nothing by itself.
#pragma once

#include <functional>
#include <signal.h>

class QObject;

// SIGTERM, SIGHUP and SIGINT call `ended` with the signal's number in `context`'s thread, from
// its event loop, so that a front can end its batch the safe way: every codec ended, every
// working file removed, what was published kept. A closed pipe no longer kills the program:
// the write to it fails (EPIPE) and its writer decides. Programs started later get every
// signal's usual handling back.
void OnEndingSignals(QObject *context, std::function<void(int signal)> ended);

// The signals a terminal sends to its whole foreground process group (Ctrl+C, Ctrl+\\, a
// hangup). The program's children start with them blocked: they reach the program alone,
// which ends its children itself, while Ctrl+Z still stops them all.
sigset_t TerminalSignals();
