// slotshell-soak [--updates N] [--relaunches M] [--seed S]: the endurance runs of the player against the development
// server on 127.0.0.1, each bounded by its count. Prints the figures of each and exits with 1 when one is off.
#include <cstdio>
#include <random>

#include <CLI/CLI.hpp>

#include "relaunch_soak.h"
#include "update_soak.h"

int main(int argc, char** argv) {
  int updates = 200;
  int relaunches = 100;
  uint64_t seed = std::random_device()();
  CLI::App parser("Updates under random faults and kills, then relaunches in one process.", "slotshell-soak");
  parser.add_option("--updates", updates, "Updates, each killed at a random moment")
      ->check(CLI::NonNegativeNumber)
      ->capture_default_str();
  parser.add_option("--relaunches", relaunches, "Relaunches in one player process")
      ->check(CLI::NonNegativeNumber)
      ->capture_default_str();
  parser.add_option("--seed", seed, "Of the faults, the kills and the content; random when not given");
  CLI11_PARSE(parser, argc, argv);

  bool passed = true;
  try {
    if (updates > 0) passed = soak::UpdateSoak(seed).Run(updates) && passed;
    if (relaunches > 0) passed = soak::RelaunchSoak().Run(relaunches) && passed;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "slotshell-soak: %s\n", error.what());
    return 1;
  }
  std::printf(passed ? "soak: every figure held\n" : "soak: FAILED\n");
  return passed ? 0 : 1;
}
