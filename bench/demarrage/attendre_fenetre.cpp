// SPDX-License-Identifier: GPL-3.0-or-later
// Starts a program and prints, in milliseconds, how long it took until it
// mapped its first window on the X display; then ends it.
//   attendre_fenetre program [arguments]
#include <X11/Xlib.h>

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <ctime>

namespace {

double maintenant_ms()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s program [arguments]\n", argv[0]);
        return 2;
    }
    Display* ecran = XOpenDisplay(nullptr);
    if (!ecran) {
        std::fprintf(stderr, "no X display\n");
        return 2;
    }
    // Top-level windows are children of the root: their mapping shows here.
    XSelectInput(ecran, DefaultRootWindow(ecran), SubstructureNotifyMask);
    XSync(ecran, False);

    const double debut = maintenant_ms();
    const pid_t enfant = fork();
    if (enfant == 0) {
        execv(argv[1], argv + 1);
        _exit(127);
    }
    if (enfant < 0) return 2;
    for (;;) {
        XEvent e;
        XNextEvent(ecran, &e);
        if (e.type == MapNotify) break;
    }
    std::printf("%.1f\n", maintenant_ms() - debut);
    kill(enfant, SIGKILL);
    waitpid(enfant, nullptr, 0);
    XCloseDisplay(ecran);
    return 0;
}
