/* The floor of a hand-over: a minimal C program that draws one screen of
 * text and waits. Started with "again" it first replaces itself with a
 * fresh copy of itself, as one program of the suite starts the next. */
#include <stdio.h>
#include <string.h>
#include <unistd.h>

int main(int argc, char** argv) {
    if (argc > 1 && strcmp(argv[1], "again") == 0) {
        execl(argv[0], argv[0], (char*)NULL);
        return 127;
    }
    fputs("\033[?1049h\033[2J", stdout);
    for (int row = 1; row <= 24; ++row)
        printf("\033[%d;1H%-80s", row, "Bare screen");
    fputs("\033[25;1Hready", stdout);
    fflush(stdout);
    pause();
    return 0;
}
