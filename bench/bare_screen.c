/* The floor of a hand-over: a minimal C program that draws one screen of
 * text and waits. Started with "again" it first replaces itself with a
 * fresh copy of itself, as one program of the suite starts the next; with
 * "key" it first draws a screen and waits for a key in raw mode, then
 * replaces itself, as a program of the suite hands over on a command. */
#include <stdio.h>
#include <string.h>
#include <termios.h>
#include <unistd.h>

static void drawScreen(const char* last) {
    fputs("\033[?1049h\033[2J", stdout);
    for (int row = 1; row <= 24; ++row) printf("\033[%d;1H%-80s", row, "Bare screen");
    printf("\033[25;1H%s", last);
    fflush(stdout);
}

int main(int argc, char** argv) {
    if (argc > 1 && strcmp(argv[1], "again") == 0) {
        execl(argv[0], argv[0], (char*)NULL);
        return 127;
    }
    if (argc > 1 && strcmp(argv[1], "key") == 0) {
        struct termios saved, raw;
        if (tcgetattr(STDIN_FILENO, &saved) != 0) return 127;
        raw = saved;
        cfmakeraw(&raw);
        tcsetattr(STDIN_FILENO, TCSANOW, &raw);
        drawScreen("waiting");
        char key;
        if (read(STDIN_FILENO, &key, 1) != 1) return 127;
        tcsetattr(STDIN_FILENO, TCSANOW, &saved);
        execl(argv[0], argv[0], (char*)NULL);
        return 127;
    }
    drawScreen("ready");
    pause();
    return 0;
}
