// Version manifests: what reads is written back, and the bytes written read again to the same manifest.
#include <cstdlib>

#include "base/error.h"
#include "shell/assets/version_manifest.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  shell::ManifestReader reader(std::string_view(reinterpret_cast<const char*>(data), size));
  shell::Versions versions;
  try {
    versions.Deserialize(reader);
  } catch (const base::Error&) {
    return 0;
  }
  shell::ManifestWriter writer;
  versions.Serialize(writer);
  shell::ManifestReader again(writer.bytes());
  shell::Versions copy;
  copy.Deserialize(again);
  if (copy.ToString() != versions.ToString()) std::abort();
  for (const shell::Patch& patch : versions.patches) versions.GetFiles(patch.name);
  versions.GetFilesInBuild();
  return 0;
}
