/*
 * Hands the command line to app::Main and returns its result.
 */
#include "app/main_entry.h"

int main(int argc, char** argv) { return app::Main(argc, argv); }
