// Marks a host with the address family to reach it by. Nothing calls it: a connection resolves its host itself and
// takes whichever family the address has.
#pragma once

#include <string>

namespace shell {

class IPv6SupportMidleware {
 public:
  enum class AddressFamily { InterNetwork, InterNetworkV6 };

  static std::string GetIPv6(const std::string& host) { return host + "&&ipv4"; }

  // A host marked "name&&ipv6" gives the name and IPv6; any other host stays as it is, with IPv4.
  static void getIPType(const std::string& host, std::string& newHost, AddressFamily& family);
};

}  // namespace shell
