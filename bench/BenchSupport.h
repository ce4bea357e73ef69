#pragma once

// What the benchmarks share: stopping on a broken set-up, medians, and timing competing
// actions alternately so that load on the machine affects them alike.

#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace bootdeck::bench {

// Ends the benchmark when its set-up went wrong.
inline void Require(bool ok, const char* what) {
  if (ok) return;
  std::fprintf(stderr, "benchmark set-up failed: %s\n", what);
  std::exit(2);
}

inline double Median(std::vector<double> samples) {
  std::sort(samples.begin(), samples.end());
  return samples[samples.size() / 2];
}

// Runs each action once per round, alternating which goes first, after warmUp rounds that
// are not counted, and returns the median time of each in milliseconds.
inline std::vector<double> TimeAlternately(int rounds, int warmUp,
                                           const std::vector<std::function<void()>>& actions) {
  std::vector<std::vector<double>> samples(actions.size());
  QElapsedTimer timer;
  for (int round = -warmUp; round < rounds; ++round) {
    for (size_t i = 0; i < actions.size(); ++i) {
      const size_t which = (round % 2 == 0) ? i : actions.size() - 1 - i;
      timer.start();
      actions[which]();
      const double millis = static_cast<double>(timer.nsecsElapsed()) / 1e6;
      if (round >= 0) samples[which].push_back(millis);
    }
  }
  std::vector<double> medians;
  for (const auto& s : samples) medians.push_back(Median(s));
  return medians;
}

// One figure in the form bench/run_all.sh collects into its table: a line of its own,
// "figure", the name, the ratio and its target (0 for a figure printed for information,
// without one), separated by tabs.
inline void PrintFigure(const char* name, double ratio, double target) {
  std::printf("figure\t%s\t%.2f\t%.2f\n", name, ratio, target);
}

}  // namespace bootdeck::bench
