#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

#include "ExpectFailure.h"
#include "PQFormel.h"

namespace {

struct PqCase {
    double p, q;
    PqVerdict verdict;
    double x1, x2;  // only those the verdict sets are compared
};

void PrintTo(const PqCase& c, std::ostream* out)
{
    *out << "p=" << c.p << " q=" << c.q;
}

class PqCases : public ::testing::TestWithParam<PqCase> {};

TEST_P(PqCases, VerdictAndSolutions)
{
    const PqCase c = GetParam();
    const PqSolution s = solvePq(c.p, c.q);
    ASSERT_EQ(s.verdict, c.verdict) << "p=" << c.p << " q=" << c.q;
    if (c.verdict != PqVerdict::NoSolution) {
        EXPECT_EQ(s.x1, c.x1);
    }
    if (c.verdict == PqVerdict::TwoSolutions) {
        EXPECT_EQ(s.x2, c.x2);
    }
}

INSTANTIATE_TEST_SUITE_P(Equations, PqCases,
                         ::testing::Values(PqCase{5, 6, PqVerdict::TwoSolutions, -2, -3},
                                           PqCase{-1, -6, PqVerdict::TwoSolutions, 3, -2},
                                           PqCase{2, 1, PqVerdict::OneSolution, -1, 0},
                                           PqCase{-4, 4, PqVerdict::OneSolution, 2, 0},
                                           PqCase{0, 0, PqVerdict::OneSolution, 0, 0},
                                           PqCase{1, 0.25, PqVerdict::OneSolution, -0.5, 0},
                                           PqCase{0, 1, PqVerdict::NoSolution, 0, 0},
                                           PqCase{1, 1, PqVerdict::NoSolution, 0, 0}));

TEST(PqFormula, SolutionOfZeroEquationIsNegativeZero)
{
    // -(0/2) is -0; the display writes it without a sign, but the value keeps it.
    EXPECT_TRUE(std::signbit(solvePq(0, 0).x1));
}

TEST(PqFormula, ExtendedPrecisionDecidesTheVerdict)
{
    // On paper D = 0.01/4 - 1/400 = 0; the doubles nearest 0.1 and 0.0025 leave
    // a tiny positive D when p·p/4 is formed in extended precision.
    const double d = pqDiscriminant(0.1, 0.0025);
    EXPECT_GT(d, 2.25e-19);
    EXPECT_LT(d, 2.27e-19);

    const PqSolution s = solvePq(0.1, 0.0025);
    ASSERT_EQ(s.verdict, PqVerdict::TwoSolutions);
    EXPECT_NEAR(s.x1 + 0.05, 4.75e-10, 0.01e-10);
    EXPECT_NEAR(s.x2 + 0.05, -4.75e-10, 0.01e-10);
}

TEST(PqFormula, DiscriminantBeyondDoubleRangeOverflows)
{
    // p·p/4 is fine in extended precision but no double holds it.
    EXPECT_FAILURE(pqDiscriminant(1e200, 0), FloatOverflow, "Floating point overflow");
    EXPECT_FAILURE(solvePq(-3e154, 1), FloatOverflow, "Floating point overflow");
    EXPECT_NO_THROW(solvePq(2.5e154, 1));
}

TEST(PqFormula, VerdictTexts)
{
    EXPECT_EQ(pqVerdictText(PqVerdict::TwoSolutions), "Zwei verschiedene Lösungen");
    EXPECT_EQ(pqVerdictText(PqVerdict::OneSolution), "Eine Lösung");
    EXPECT_EQ(pqVerdictText(PqVerdict::NoSolution), "Keine Lösung");
}

}  // namespace
