#pragma once
// Proof of the connection password: the server sends a random challenge and
// the client answers with HMAC-SHA256(password, challenge), so the password
// itself never crosses the network.
#include <string>
#include <string_view>

namespace Net::Wire {

constexpr size_t kChallengeSize = 32;

std::string randomBytes(size_t n);
std::string passwordProof(std::string_view password, std::string_view challenge);
// Compares in time independent of where the texts differ.
bool equalConstantTime(std::string_view a, std::string_view b);

} // namespace Net::Wire
