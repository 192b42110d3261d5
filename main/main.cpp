/*
 * Passes the arguments to runCommandLine and returns its exit status.
 */
#include "main/CommandLine.h"

int main(int argc, char** argv) {
    return tessellon::runCommandLine(argc, argv);
}
