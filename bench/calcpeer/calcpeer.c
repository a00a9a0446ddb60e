/* A plain C peer of corvane-calc on FFmpeg's libavutil timecode helpers, for the speed comparison:
 * reads lines "FIRST OP SECOND" of 29.97 fps drop-frame timecodes (hh:mm:ss;ff), computes the
 * result on their frame numbers and prints its drop-frame label, one line each.
 * OP is + - ~ x (or *) or /, as corvane-calc reads them: "-" brings a result below zero back into
 * the day, "/" rounds to nearest with ties to even and gives 0 for a zero operand. */
#include <libavutil/timecode.h>
#include <math.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* Frames in a 24-hour drop-frame day. */
#define DROP_FRAME_DAY 2589408LL

static int frame_number(const char *text, int64_t *frames)
{
    AVTimecode tc;
    if (av_timecode_init_from_string(&tc, (AVRational){30000, 1001}, text, NULL) < 0)
        return -1;
    *frames = tc.start;
    return 0;
}

static int64_t apply(char op, int64_t a, int64_t b)
{
    switch (op) {
    case '+':
        return a + b;
    case '-':
        return a - b;
    case '~':
        return a >= b ? a - b : b - a;
    case 'x':
    case '*':
        return a * b;
    case '/':
        return a == 0 || b == 0 ? 0 : llrint((double)a / (double)b);
    default:
        return 0;
    }
}

int main(void)
{
    AVTimecode out;
    if (av_timecode_init(&out, (AVRational){30000, 1001}, AV_TIMECODE_FLAG_DROPFRAME | AV_TIMECODE_FLAG_24HOURSMAX,
                         0, NULL) < 0)
        return 2;
    char line[4096];
    char label[AV_TIMECODE_STR_SIZE];
    unsigned long number = 0;
    int status = 0;
    while (fgets(line, sizeof line, stdin)) {
        ++number;
        char *save = NULL;
        const char *first = strtok_r(line, " \t\r\n", &save);
        const char *op = strtok_r(NULL, " \t\r\n", &save);
        const char *second = strtok_r(NULL, " \t\r\n", &save);
        int64_t a, b;
        if (!first || !op || !second || strlen(op) != 1 || strchr("+-~x*/", op[0]) == NULL ||
            frame_number(first, &a) < 0 || frame_number(second, &b) < 0) {
            fprintf(stderr, "line %lu: expected FIRST OP SECOND\n", number);
            fputc('\n', stdout);
            status = 1;
            continue;
        }
        int64_t result = apply(op[0], a, b) % DROP_FRAME_DAY;
        if (result < 0)
            result += DROP_FRAME_DAY;
        fputs(av_timecode_make_string(&out, label, (int)result), stdout);
        fputc('\n', stdout);
    }
    if (fflush(stdout) != 0 || ferror(stdout)) {
        perror("calcpeer: cannot write the results");
        return 1;
    }
    return status;
}
