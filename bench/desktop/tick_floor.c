/* The least a program waking at the BIOS timer's rate can cost: wakes 18.2
 * times a second (1193182 / 65536 Hz) on CLOCK_MONOTONIC and does nothing,
 * until it is killed. bench/desktop_host measures it beside the game, the same
 * way over the same span, as the floor the game's figures are set against. */
#define _GNU_SOURCE
#include <time.h>

int main(void) {
    const long long period_ns = 1000000000LL * 65536 / 1193182; /* about 54.9 ms */
    struct timespec next;
    clock_gettime(CLOCK_MONOTONIC, &next);
    for (;;) {
        long long ns = next.tv_nsec + period_ns;
        next.tv_sec += ns / 1000000000LL;
        next.tv_nsec = ns % 1000000000LL;
        clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &next, 0);
    }
}
