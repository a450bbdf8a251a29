/*
 * Hands the window layer the start routine that builds and runs the windows.
 */
#include "app/shell.h"
#include "ui/lifecycle.h"

int main(int argc, char** argv) {
    smsdock::RunWindowLayerProgram(argc, argv, [] { return smsdock::StartRoutine(); });
}
