#include "main/StopSignals.h"

#include <csignal>

namespace tessellon {

namespace {

volatile std::sig_atomic_t stopSignal = 0;

void onStop(int signal) {
    stopSignal = signal;
}

} // namespace

void StopSignals::install() {
    struct sigaction action {};
    action.sa_handler = &onStop;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

int StopSignals::received() {
    return stopSignal;
}

void StopSignals::set(int signal) {
    stopSignal = signal;
}

} // namespace tessellon
