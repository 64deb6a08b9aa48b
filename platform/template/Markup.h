// An XML element of a template, as it was read, with the place where it stands.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct Markup {
    struct Attribute {
        std::string name, value;
    };

    // Throws, naming the file and line, when the text is not well-formed.
    static Markup Parse(std::string_view text, const std::string& file);

    // Null when absent.
    const std::string* Find(std::string_view name) const;
    std::string Get(std::string_view name, std::string fallback = {}) const;
    void Set(const std::string& name, std::string value);

    // Logs a mistake in this element.
    void Report(std::string_view mistake) const;

    std::string tag;
    std::vector<Attribute> attributes;
    std::vector<Markup> children;
    std::string place;  // "file:line"
};
