// Small settings that outlast the process: one flat JSON object, written atomically at every change.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

class Preferences {
public:
    // Keeps its values in memory only.
    Preferences() = default;
    // A corrupt file is logged and set aside as "<file>.corrupt".
    explicit Preferences(std::filesystem::path file);

    // The process's preferences; Application::Configure points them at the data folder.
    static Preferences& inst();

    // A key that is absent or holds the other type gives the fallback.
    int GetInt(std::string_view key, int fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    bool Has(std::string_view key) const { return _values.contains(key); }

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
    void Delete(std::string_view key);

private:
    using Value = std::variant<int, std::string>;
    void Set(std::string_view key, Value value);
    void Load();
    void Save() const;

    std::filesystem::path _file;
    std::map<std::string, Value, std::less<>> _values;
};
