// One file of the resumable downloader. Its bytes gather in a temporary file named after its expected checksum in
// the temporary-cache folder; a start asks only for the bytes after those already there, and a finished, checked file
// is moved over its target whole. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/descriptor.h"
#include "base/files.h"
#include "reflect/object.h"

namespace engine::http {
class Request;
}

namespace shell {

class Download final : public reflect::Object {
 public:
  // The temporary file of a checksum; nothing for one that would not stay inside the folder.
  static std::optional<base::Path> TemporaryFileOf(const std::string& hash);

  // Opens the temporary file and asks for the rest of the bytes; finished at once when they are all there.
  void Start();
  // Stops the transfer and keeps the bytes so far.
  void Pause() { Cancel(true); }
  void UnPause() { Start(); }
  // Without `save`, the temporary file goes too.
  void Cancel(bool save);
  // Starts again from nothing.
  void Retry();
  // Takes the transfer's error, if any, and lets the transfer go.
  void Finish();
  // Whether the temporary file has the expected size and, when the asset manager verifies by CRC, checksum. Sets
  // `error` when not.
  bool IsValid();
  // Moves the temporary file over the target and records the checksum under the target's path.
  void Copy();
  void Write(const std::string& buffer, size_t index, size_t dataLength);

  // Set once the content is complete or the transfer has ended in any way.
  bool finished() const;
  std::string ToString() const;

  std::shared_ptr<engine::http::Request> _request;
  base::Descriptor _stream;
  std::string filename;  // The target.
  int32_t id = 0;
  std::string error;
  int64_t len = 0;   // Bytes expected.
  std::string hash;  // The expected CRC-32 text.
  std::string url;
  int64_t position = 0;  // Bytes in the temporary file.
  bool isFinished = false;
  bool canceled = false;

 private:
  void Receive(const std::string& bytes);
  // The first bytes of an answer decide where they go: after what is there for the part asked for, from the start
  // for a whole file.
  void TakeAnswer();
  void CloseStream();

  bool _answerTaken = false;
};

}  // namespace shell
