/*
 * Walks the text once and passes each literal or escaped piece to a collector that builds a UTF-8
 * string. The collector holds back a high surrogate until the next piece shows whether it forms a
 * pair. Taking the result settles a surrogate still waiting, then repairs the gathered bytes.
 */
#include "shell/services/url_decode.h"

#include <optional>

#include "base/utf8.h"

namespace shell {
namespace {

std::optional<int> HexDigit(char letter) {
  if (letter >= '0' && letter <= '9') return letter - '0';
  if (letter >= 'a' && letter <= 'f') return letter - 'a' + 10;
  if (letter >= 'A' && letter <= 'F') return letter - 'A' + 10;
  return std::nullopt;
}

// The number that `count` hexadecimal digits at `at` make, if they are all there.
std::optional<char32_t> Hex(std::string_view text, size_t at, size_t count) {
  if (text.size() < at + count) return std::nullopt;
  char32_t number = 0;
  for (size_t index = at; index < at + count; ++index) {
    const std::optional<int> digit = HexDigit(text[index]);
    if (!digit) return std::nullopt;
    number = number * 16 + static_cast<char32_t>(*digit);
  }
  return number;
}

bool IsHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// Gathers decoded bytes, and UTF-16 units that pair up into characters.
class Decoded {
 public:
  void AddByte(char byte) {
    FlushSurrogate();
    _bytes += byte;
  }

  // A pair becomes one character: "%uD83D%uDE00" gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. A
  // waiting high surrogate that gets no partner is written as the replacement character before the
  // new unit, which keeps the order of the text.
  void AddUnit(char32_t unit) {
    if (_highSurrogate && IsLowSurrogate(unit)) {
      Append(0x10000 + ((*_highSurrogate - 0xD800) << 10) + (unit - 0xDC00));
      _highSurrogate.reset();
      return;
    }
    FlushSurrogate();
    if (IsHighSurrogate(unit)) {
      _highSurrogate = unit;
    } else {
      Append(IsLowSurrogate(unit) ? base::kReplacementCharacter : unit);
    }
  }

  std::string Take() {
    FlushSurrogate();
    return base::RepairUtf8(_bytes);
  }

 private:
  void Append(char32_t code) { base::AppendUtf8(_bytes, code); }

  void FlushSurrogate() {
    if (_highSurrogate) Append(base::kReplacementCharacter);
    _highSurrogate.reset();
  }

  std::string _bytes;
  std::optional<char32_t> _highSurrogate;
};

}  // namespace

std::string UrlDecode(std::string_view text) {
  Decoded decoded;
  for (size_t at = 0; at < text.size(); ++at) {
    const char letter = text[at];
    if (letter == '%') {
      // The longer form is tried first. As 'u' is no hexadecimal digit, a broken "%u12" also fails
      // the two-digit form, and its '%' is kept as text.
      if (const auto unit = text.size() > at + 1 && text[at + 1] == 'u' ? Hex(text, at + 2, 4) : std::nullopt) {
        decoded.AddUnit(*unit);
        // The loop's own increment steps over the sixth character.
        at += 5;
        continue;
      }
      if (const auto byte = Hex(text, at + 1, 2)) {
        decoded.AddByte(static_cast<char>(*byte));
        at += 2;
        continue;
      }
    }
    decoded.AddByte(letter == '+' ? ' ' : letter);  // A '%' that no digits follow stands for itself.
  }
  return decoded.Take();
}

}  // namespace shell
