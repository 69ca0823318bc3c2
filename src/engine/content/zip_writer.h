// Makes a ZIP archive in memory. The same entries in the same order give the same bytes: every entry carries one fixed
// time.
#pragma once

#include <deque>
#include <string>

namespace engine {

class ZipWriter {
 public:
  // `compress` deflates the entry; without it the entry is stored as it is.
  void Add(std::string name, std::string bytes, bool compress = true);

  // Throws `base::Error` when libzip fails.
  std::string Finish() const;

 private:
  struct Entry {
    std::string name;
    std::string bytes;
    bool compress;
  };

  std::deque<Entry> _entries;
};

}  // namespace engine
