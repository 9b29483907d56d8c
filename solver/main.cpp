// ELABORATORE: section solver under axial force and biaxial bending. Reads "1.in" from the
// working folder and writes its results there; the exit code tells how the run ended
// (0 result written, 1 input refused, 2 axial force beyond the ultimate range, 3 no equilibrium
// within the strain limits, 4 no state reached and none disproved, or a number not finite).
#include "solver_run.h"

#include <filesystem>
#include <iostream>

int main() {
    const solver::RunResult result = solver::programma_principale(std::filesystem::current_path(), std::cout);
    return result.exitCode();
}
