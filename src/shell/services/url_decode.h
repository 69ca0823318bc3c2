// Decodes the text of a link: "+" is a blank, "%" and two hexadecimal digits one byte, "%u" and four hexadecimal
// digits one UTF-16 unit; the bytes are read as UTF-8. Nothing here fails: an escape that is not one stays as it is,
// and what is not a character (a lone surrogate, a stray byte) becomes U+FFFD.
#pragma once

#include <string>
#include <string_view>

namespace shell {

std::string UrlDecode(std::string_view text);

}  // namespace shell
