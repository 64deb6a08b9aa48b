// A secret for each account: login tokens, or reconnect keys. Safe to use from any thread.
#pragma once

#include <map>
#include <mutex>
#include <string>

namespace Server {

// Whether the text can name an account: well-formed UTF-8, not empty and of a sensible length.
bool IsAccountName(const std::string& text);

class Keys {
public:
    // The account's secret, made when it has none.
    std::string Issue(const std::string& account);
    void Revoke(const std::string& account);
    bool Matches(const std::string& account, const std::string& secret) const;

private:
    mutable std::mutex _mutex;
    std::map<std::string, std::string> _secrets;
};

}  // namespace Server
