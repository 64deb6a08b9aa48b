/*
 * Keeps one random secret for each account, with a mutex held throughout each method of Keys. A
 * secret stays the same until it is revoked; the next Issue then makes another.
 */
#include "server/core/Keys.h"

#include <utf8cpp/utf8.h>

#include <random>

namespace Server {
namespace {

constexpr size_t kMaxAccountBytes = 256;
constexpr size_t kSecretLength = 32;

// Never from the game's seeded source, which a player could predict.
std::string MakeSecret() {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::random_device entropy;
    std::string secret(kSecretLength, '0');
    // Sixteen divides the generator's range evenly, so the remainder favours no digit; 32 digits
    // of 4 bits make 128 bits.
    for (char& digit : secret) digit = kDigits[entropy() % kDigits.size()];
    return secret;
}

}  // namespace

bool IsAccountName(const std::string& text) {
    return !text.empty() && text.size() <= kMaxAccountBytes && utf8::is_valid(text.begin(), text.end());
}

std::string Keys::Issue(const std::string& account) {
    const std::lock_guard lock(_mutex);
    // A new entry starts as an empty string, which stands for "no secret yet".
    std::string& secret = _secrets[account];
    if (secret.empty()) secret = MakeSecret();
    return secret;
}

void Keys::Revoke(const std::string& account) {
    const std::lock_guard lock(_mutex);
    _secrets.erase(account);
}

bool Keys::Matches(const std::string& account, const std::string& secret) const {
    const std::lock_guard lock(_mutex);
    const auto found = _secrets.find(account);
    return found != _secrets.end() && found->second == secret;
}

}  // namespace Server
