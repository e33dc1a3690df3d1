/*
 * Computes the pq discriminant and roots with checked extended-precision arithmetic, rounding each
 * result once to double. It also maps each verdict to its German text.
 */
#include "PQFormel.h"

#include "Checked.h"

double pqDiscriminant(double p, double q)
{
    return checked::toDouble(checked::sub(checked::div(checked::mul(p, p), 4), q));
}

PqSolution solvePq(double p, double q)
{
    const double d = pqDiscriminant(p, q);
    // -p/2 is kept in extended precision and shared by both roots.
    const Extended minusHalfP = -checked::div(p, 2);
    PqSolution solution;
    // The three tests exclude each other for any d that is not NaN. A NaN d matches none of them
    // and keeps the default NoSolution verdict.
    if (d > 0) {
        const Extended root = checked::squareRoot(d);
        solution.verdict = PqVerdict::TwoSolutions;
        // With p = -2, q = -3: d = 4, root = 2, minusHalfP = 1, x1 = 3, x2 = -1.
        solution.x1 = checked::toDouble(checked::add(root, minusHalfP));
        solution.x2 = checked::toDouble(checked::sub(minusHalfP, root));
    }
    if (d == 0) {
        solution.verdict = PqVerdict::OneSolution;
        solution.x1 = checked::toDouble(minusHalfP);
    }
    if (d < 0)
        solution.verdict = PqVerdict::NoSolution;
    return solution;
}

// NoSolution and any value outside the enum both fall through to "Keine Lösung".
std::string pqVerdictText(PqVerdict verdict)
{
    switch (verdict) {
    case PqVerdict::TwoSolutions: return "Zwei verschiedene Lösungen";
    case PqVerdict::OneSolution: return "Eine Lösung";
    case PqVerdict::NoSolution: break;
    }
    return "Keine Lösung";
}
