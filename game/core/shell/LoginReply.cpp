/*
 * Turns the login server's JSON text into a LoginReply. Read parses without exceptions, then
 * FromJson copies the fields out, and a field of the wrong type throws a type_error that Read
 * catches. Error lines that quote the answer pass it through WithoutToken first.
 */
#include "game/core/shell/LoginReply.h"

#include <nlohmann/json.hpp>

#include "platform/base/Log.h"

namespace {

using Json = nlohmann::json;

constexpr const char* kReadFailure = "login response err {0};\n {1}";
constexpr int kDeepestLogged = 8;
constexpr size_t kLongestLogged = 1000;

// Counts a null value as missing. On JSON that is not an object contains is false, and so is the
// result.
bool Has(const Json& record, const char* key) { return record.contains(key) && !record[key].is_null(); }

std::string TextAt(const Json& record, const char* key) {
    return Has(record, key) ? record[key].get<std::string>() : "";
}

// The parser callback drops the Token key and whatever lies deeper than kDeepestLogged. ASCII
// output lets substr cut at a byte without splitting a UTF-8 sequence.
std::string WithoutToken(const std::string& answer) {
    const auto keep = [](int depth, Json::parse_event_t event, const Json& parsed) {
        return depth <= kDeepestLogged && !(event == Json::parse_event_t::key && parsed == "Token");
    };
    return Json::parse(answer, keep).dump(-1, ' ', true).substr(0, kLongestLogged);
}

LoginReply FromJson(const Json& json) {
    LoginReply reply{.Token = TextAt(json, "Token")};
    // A Servers value that is no array throws here. An entry that lacks a field gets empty text
    // for it.
    for (const Json& server : json["Servers"].get_ref<const Json::array_t&>())
        reply.Servers.push_back({TextAt(server, "TCPAddr"), TextAt(server, "ServerName"), TextAt(server, "ServerId"),
                                 TextAt(server, "HTTPHost")});
    return reply;
}

}  // namespace

std::optional<LoginReply> LoginReply::Read(const std::string& answer) {
    if (answer.empty()) {
        Log::Error("login response error");
        return std::nullopt;
    }
    const Json json = Json::parse(answer, nullptr, false);
    if (json.is_discarded()) {
        // A token cannot be cut out of such a text, and the parser's own message would quote it.
        Log::Error(kReadFailure, "not JSON", Format("{0} bytes", answer.size()));
        return std::nullopt;
    }
    try {
        if (Has(json, "Servers")) return FromJson(json);
        Log::Error("unmarshal json error {0}", WithoutToken(answer));
    } catch (const Json::type_error& error) {
        Log::Error(kReadFailure, error.what(), WithoutToken(answer));
    }
    return std::nullopt;
}
