/*
 * Splits a host at its first "&&" and lets the field after it choose the family.
 */
#include "shell/net/ipv6_support.h"

namespace shell {

void IPv6SupportMidleware::getIPType(const std::string& host, std::string& newHost, AddressFamily& family) {
  constexpr std::string_view kMark = "&&";
  const size_t mark = host.find(kMark);
  const std::string_view rest = mark == std::string::npos ? "" : std::string_view(host).substr(mark + kMark.size());
  // "a&&ipv6&&x" gives "a" and IPv6; "a&&ipv4" keeps its mark.
  if (rest.substr(0, rest.find(kMark)) == "ipv6") {
    newHost = host.substr(0, mark);
    family = AddressFamily::InterNetworkV6;
  } else {
    newHost = host;
    family = AddressFamily::InterNetwork;
  }
}

}  // namespace shell
