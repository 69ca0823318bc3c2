// slotshell-pack SOURCE OUT: packs a folder of assets into bundles for the asset server and the app.
#include <cstdio>
#include <iostream>

#include <CLI/CLI.hpp>

#include "pack/packer.h"

int main(int argc, char** argv) {
  constexpr int kFailed = 2;
  base::Path source;
  base::Path out;
  CLI::App parser("Packs a folder of assets, described by its bundles.json, into bundles.", "slotshell-pack");
  parser.add_option("SOURCE", source, "The folder of assets with bundles.json")->required();
  parser.add_option("OUT", out, "Where the server's tree and the app's bundle folder go")->required();
  try {
    parser.parse(argc, argv);
    pack::Pack(source, out);
    return 0;
  } catch (const CLI::CallForHelp&) {
    std::cout << parser.help();
    return 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "slotshell-pack: %s\n", error.what());
    return kFailed;
  }
}
