// holm_look: pictures of the game's content, to check how it looks (run with SDL_VIDEODRIVER=offscreen).
//   holm_look roads|cars|rules|parking [--out DIR] [--size WxH] [--seed N] [--sun PITCH,YAW] ...
//   holm_look camera [--place-at FRAME --place X,Z,HEADING]... [--end-at FRAME] HOLMTRACE-OPTIONS
// "holm_look --help" lists every subcommand with its options and the pictures it writes.
#include "Looks.h"

int main(int argc, char** argv) { return holm::Looks::Run({argv + 1, argv + argc}); }
