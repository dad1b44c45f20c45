#include <cstdio>

// Placeholder until the room server lands.
int TarvexRoomsMain(int, char**) {
    std::fprintf(stderr, "tarvex-rooms: not built yet\n");
    return 1;
}
