// The age-signal query. This build only checks that the activity can be reached, and has no signal to give.
#pragma once

#include <string>

namespace shell {

struct AndroidAgeSignalHelper {
  static void FetchAgeSignalData(bool isTestMode, int testOption);
  static std::string GetAgeSignalDataJson();
};

}  // namespace shell
