// Serves the files of the packed tree: whole, or the one range of bytes that a request asks for, and as the faults
// that a request meets would have them (cut short, or with a byte altered). A path never leads outside the tree.
#pragma once

#include <string>

#include "base/files.h"
#include "devserver/fault_book.h"

namespace httplib {
struct Request;
struct Response;
}  // namespace httplib

namespace devserver {

class TreeFiles {
 public:
  static constexpr const char* kAssetFolder = "halvane_v2/android";

  explicit TreeFiles(base::Path root) : _root(std::move(root)) {}

  const base::Path& root() const { return _root; }

  // Answers a GET or a HEAD.
  void Serve(const httplib::Request& request, httplib::Response& response, const FaultBook::Hit& hit) const;

  // The development server list: the tree's own "server_list.json" when it has one, else one group of the folders
  // below the asset folder that hold a bundle list.
  std::string ServerList() const;

 private:
  base::Path _root;
};

}  // namespace devserver
