// The room server's entry point; the server itself lives in server/src.
int TarvexRoomsMain(int argc, char** argv);

int main(int argc, char** argv) { return TarvexRoomsMain(argc, argv); }
