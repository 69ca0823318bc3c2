// Keeps purchase tokens and signatures out of the log: a line shows at most their last four characters.
#pragma once

#include <string>
#include <string_view>

namespace shell {

std::string MaskSecret(std::string_view secret);

// JSON text, or text that holds JSON: the values of the members that carry a token or a signature are masked, also
// inside a JSON string that holds JSON.
std::string MaskSecrets(std::string_view text);

}  // namespace shell
