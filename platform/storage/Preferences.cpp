/*
 * Keeps integers and texts in a map and mirrors them to a JSON file. The constructor loads the
 * file once; after that reads come from memory, and each change writes the whole map again. With
 * no file path both loading and saving do nothing.
 */
#include "platform/storage/Preferences.h"

#include <nlohmann/json.hpp>

#include "platform/base/Log.h"
#include "platform/storage/Files.h"

Preferences::Preferences(std::filesystem::path file) : _file(std::move(file)) { Load(); }

Preferences& Preferences::inst() {
    static Preferences preferences;
    return preferences;
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    const auto entry = _values.find(key);
    const int* value = entry == _values.end() ? nullptr : std::get_if<int>(&entry->second);
    return value ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const auto entry = _values.find(key);
    const std::string* value = entry == _values.end() ? nullptr : std::get_if<std::string>(&entry->second);
    return value ? *value : std::string(fallback);
}

void Preferences::Set(std::string_view key, Value value) {
    const auto entry = _values.find(key);
    // Setting the same value again costs no write.
    if (entry != _values.end() && entry->second == value) return;
    _values[std::string(key)] = std::move(value);
    Save();
}

void Preferences::Delete(std::string_view key) {
    if (_values.erase(std::string(key)) > 0) Save();
}

void Preferences::Load() {
    std::error_code error;
    if (!std::filesystem::exists(_file, error)) return;
    const auto stored = nlohmann::json::parse(Files::Read(_file).value_or(""), nullptr, /*allow_exceptions=*/false);
    // Malformed JSON yields a discarded value instead of an exception, so it ends here along with
    // arrays and bare values.
    if (!stored.is_object()) {
        const std::string aside = _file.string() + ".corrupt";
        std::filesystem::rename(_file, aside, error);
        Log::Warning("the preferences in {0} are corrupt; {1}", _file.string(),
                     error ? "they can't be set aside: " + error.message() : "set aside as " + aside);
        return;
    }
    for (const auto& [key, value] : stored.items()) {
        if (value.is_string())
            _values[key] = value.get<std::string>();
        else if (value.is_number_integer() && value.get<double>() == value.get<int>())
            _values[key] = value.get<int>();
        else
            Log::Warning("the preference {0} is neither a whole number nor a text", key);
    }
}

void Preferences::Save() const {
    if (_file.empty()) return;
    auto stored = nlohmann::json::object();
    for (const auto& entry : _values) std::visit([&](const auto& value) { stored[entry.first] = value; }, entry.second);
    // Invalid UTF-8 in a text is replaced; by default dump would throw.
    Files::WriteAtomically(_file, stored.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
}
