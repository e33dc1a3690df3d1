#pragma once

#include <string>

// The normalised quadratic equation x² + p·x + q = 0, solved with the pq formula
// x = -p/2 ± sqrt(p²/4 - q). Every value is an extended result rounded once to double.

enum class PqVerdict { TwoSolutions, OneSolution, NoSolution };

struct PqSolution {
    PqVerdict verdict = PqVerdict::NoSolution;
    double x1 = 0;  // with the plus sign; set for one or two solutions
    double x2 = 0;  // with the minus sign; set for two solutions
};

// D = p·p/4 - q in extended precision, rounded to double; a D beyond the
// double range fails with the overflow failure.
double pqDiscriminant(double p, double q);

// The verdict by the sign of D, compared with 0 exactly, and the solutions:
// p = 5, q = 6 -> two, x1 = -2, x2 = -3; p = 2, q = 1 -> one, x1 = -1; p = q = 1 -> none.
PqSolution solvePq(double p, double q);

// "Zwei verschiedene Lösungen", "Eine Lösung" or "Keine Lösung".
std::string pqVerdictText(PqVerdict verdict);
