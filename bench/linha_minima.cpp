// SPDX-License-Identifier: GPL-3.0-or-later
// The floor for a command-line run: a C++ program that starts, prints a line
// and exits, built with the flags of pexal-cli (bench/custo_cli.sh).
#include <iostream>

int main() {
    std::cout << "16/12/2026; -23°30'00,0000 ; -46°36'00,0000; 0,0000\n";
    return 0;
}
