/*
 * Measures the number text conversions with Google Benchmark. It parses typical, rejected and very
 * long decimal texts, parses integers in several notations, and formats extended and integer
 * values. The typical parse case switches the process-wide decimal separator to a comma for its
 * own run and sets it to a point afterwards, which the other cases rely on.
 */
#include <benchmark/benchmark.h>

#include <cfloat>
#include <string>
#include <vector>

#include "NumText.h"

namespace {

// The decimals use commas, matching the separator the typical case sets, with spaces, a sign and
// an exponent mixed in.
const std::vector<std::string> typicalEntries = {"12", "2,5", "-0,0001", " 3,14159265358979 ", "6,02214076E23"};

void textToRealTypical(benchmark::State& state)
{
    // The separator is process-wide, so it is set before the loop and reset afterwards for the
    // later cases.
    setDecimalSeparator(",");
    for (auto _ : state) {
        for (const std::string& text : typicalEntries)
            benchmark::DoNotOptimize(TextToReal(text));
    }
    // Counts each text as one item, five per iteration, so the report gives texts per second.
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(typicalEntries.size()));
    setDecimalSeparator(".");
}
BENCHMARK(textToRealTypical);

// Every iteration takes the failure path. The catch keeps the exception from ending the run, and
// passing its message to DoNotOptimize keeps that work from being optimised away.
void textToRealRejected(benchmark::State& state)
{
    const std::string text = "abc";
    for (auto _ : state) {
        try {
            benchmark::DoNotOptimize(TextToReal(text));
        } catch (const std::exception& failure) {
            benchmark::DoNotOptimize(failure.what());
        }
    }
}
BENCHMARK(textToRealRejected);

// Texts of state.range(0) digits: the cost must grow with the length only.
void textToRealLong(benchmark::State& state)
{
    // With range(0) = 100 the text is "0." followed by 100 threes, 102 bytes in all.
    const std::string text = "0." + std::string(static_cast<std::size_t>(state.range(0)), '3');
    for (auto _ : state)
        benchmark::DoNotOptimize(TextToReal(text));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
// Runs at lengths 100, 10000 and 1000000, each a hundred times the one before.
BENCHMARK(textToRealLong)->RangeMultiplier(100)->Range(100, 1'000'000);

void textToInt(benchmark::State& state)
{
    // Covers a plain number, a decimal with leading spaces and the int32 minimum, and the dollar
    // and 0x hexadecimal prefixes.
    const std::vector<std::string> entries = {"42", "  -2147483648", "$FFFFFFFF", "0x1f"};
    for (auto _ : state) {
        for (const std::string& text : entries)
            benchmark::DoNotOptimize(TextToInt(text));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(entries.size()));
}
BENCHMARK(textToInt);

// RealToText works with exact big integers whose size grows with the decimal
// exponent, so the extremes of the range are measured apart from everyday values.
void realToText(benchmark::State& state, Extended value)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(RealToText(value));
}
BENCHMARK_CAPTURE(realToText, third, 1.0L / 3);
BENCHMARK_CAPTURE(realToText, integer, 1234567.0L);
BENCHMARK_CAPTURE(realToText, small, 1.5e-7L);
BENCHMARK_CAPTURE(realToText, large, 6.02214076e23L);
// The largest double and the long double extremes measure the largest and smallest decimal
// exponents.
BENCHMARK_CAPTURE(realToText, doubleMax, static_cast<Extended>(DBL_MAX));
BENCHMARK_CAPTURE(realToText, extendedMax, LDBL_MAX);
BENCHMARK_CAPTURE(realToText, extendedMin, LDBL_MIN);

void intToText(benchmark::State& state)
{
    // The minimum is written as -2147483647 - 1 because the literal 2147483648 does not fit in int
    // and would get a wider type.
    const std::vector<std::int32_t> values = {0, 42, -7, 2147483647, -2147483647 - 1};
    for (auto _ : state) {
        for (const std::int32_t value : values)
            benchmark::DoNotOptimize(IntToText(value));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(values.size()));
}
BENCHMARK(intToText);

}  // namespace
