// What the shell has asked of Java and the SDKs, and which call is to fail next. It is a slot; any thread may use it.
#pragma once

#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/system/slots.h"
#include "reflect/convert.h"

namespace desktop {

class Journal {
 public:
  struct Entry {
    std::string target;  // A Java class, or the name of an SDK.
    std::string method;
    std::vector<reflect::Value> args;
  };

  // Every call into a stand-in begins here. Answers the code when the call has been told to fail; how that shows, as
  // an exception or as an answer, is the stand-in's business.
  template <class... Args>
  static std::optional<int> Record(std::string_view target, std::string_view method, const Args&... args) {
    return engine::Slot<Journal>().Add({std::string(target), std::string(method), {reflect::ToValue(args)...}});
  }
  std::optional<int> Add(Entry entry);

  // Told twice, two calls fail.
  void FailNext(std::string target, std::string method, int code);

  // The latest calls, oldest first.
  std::vector<Entry> Calls() const;

 private:
  struct Failure {
    std::string target;
    std::string method;
    int code;
  };

  static constexpr size_t kCapacity = 1000;

  mutable std::mutex _mutex;
  std::deque<Entry> _entries;
  std::vector<Failure> _failures;
};

}  // namespace desktop
