// Signals handed to the event loop through a pipe.
#include "lists/Endings.h"

#include <QObject>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

// A signal handler may do next to nothing: it hands the signal to the event loop.
int gSignalPipe[2] = {-1, -1};

void OnSignal(int number)
{
    const int saved = errno;
    const auto byte = static_cast<unsigned char>(number);
    [[maybe_unused]] const ssize_t written = ::write(gSignalPipe[1], &byte, 1);
    errno = saved;
}

// Caught rather than ignored: an ignored signal stays ignored in the codecs started later.
void OnBrokenPipe(int) {}

} // namespace

void OnEndingSignals(QObject *context, std::function<void(int signal)> ended)
{
    if (gSignalPipe[0] >= 0 || ::pipe2(gSignalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    auto *notifier = new QSocketNotifier(gSignalPipe[0], QSocketNotifier::Read, context);
    QObject::connect(notifier, &QSocketNotifier::activated, context, [ended = std::move(ended)] {
        unsigned char number = 0;
        if (::read(gSignalPipe[0], &number, 1) == 1)
            ended(number);
    });
    // A signal ignored when the program started stays ignored: nohup's SIGHUP, a script's
    // background job's SIGINT.
    const auto handle = [](int number, void (*handler)(int)) {
        struct sigaction before {};
        if (::sigaction(number, nullptr, &before) == 0 && before.sa_handler == SIG_IGN)
            return;
        struct sigaction action {};
        action.sa_handler = handler;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        ::sigaction(number, &action, nullptr);
    };
    for (const int number : {SIGTERM, SIGINT, SIGHUP})
        handle(number, OnSignal);
    handle(SIGPIPE, OnBrokenPipe);
}

sigset_t TerminalSignals()
{
    sigset_t terminal;
    sigemptyset(&terminal);
    for (const int number : {SIGINT, SIGQUIT, SIGHUP})
        sigaddset(&terminal, number);
    return terminal;
}
